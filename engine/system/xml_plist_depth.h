#pragma once
// A look into a text property list before it is handed to the plist library, whose XML reader
// recurses once per nested element: a file of a few hundred thousand nested arrays, well inside
// the size the game reads, would run the stack out.
#include <cstddef>
#include <string_view>

namespace engine {

// True when `text` opens elements nested deeper than `maxDepth` (comments, character data,
// processing instructions and declarations are skipped; an element closed by "/>" does not
// nest). Read as a stream: no recursion, nothing allocated.
bool xmlNestingExceeds(std::string_view text, std::size_t maxDepth);

} // namespace engine
