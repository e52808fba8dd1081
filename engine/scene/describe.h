#pragma once
// The node tree as JSON, in the shape of the scripted runner's `dump scene`:
// {"type","tag","z","pos":[x,y],"box":[x,y,w,h],"anchor":[ax,ay],"scale":[sx,sy],"rotation",
//  "opacity","visible","actions","children":[...]} plus each type's extras ("image", "text").
// pos is in the parent's space, box in view (world) space. Numbers are rounded to 1/1000.
#include <nlohmann/json.hpp>

namespace engine {

class Node;

nlohmann::json describeNode(const Node& node);
// Rounds for dumps: to 1/1000, with -0 as 0.
double dumpNumber(float value);

} // namespace engine
