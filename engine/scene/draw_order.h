#pragma once
// The order in which a tree is drawn: for each node, its children with z < 0, then the node,
// then its children with z >= 0. Invisible nodes are left out with everything under them.
#include <vector>

namespace engine {

class Node;

std::vector<const Node*> drawOrder(const Node& root);

} // namespace engine
