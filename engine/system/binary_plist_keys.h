#pragma once
// A look into a binary property list before it is handed to the plist library, which aborts the
// process on a dictionary key that holds a NUL character instead of reporting the file as bad,
// and which recurses once per level of nesting (its time growing with the square of the depth)
// before any limit of the caller can apply.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// True when `bytes` is a binary property list with a dictionary key (ASCII or UTF-16) holding a
// NUL character. Parts of the file that cannot be read are left for the library to judge.
bool binaryPlistHasKeyWithNul(std::string_view bytes);

struct BinaryPlistLimits {
    std::size_t maxDepth; // levels of objects below the top object
    uint64_t maxObjects;  // objects in the file, and in the list read from it
};

// True when `bytes` is a binary property list with more objects than the limit, or that reads as
// more (the library copies an object each time it is referenced), or with objects nested deeper
// than the limit below the top object, or with a container that holds itself. References that
// lead nowhere are left for the library to judge.
bool binaryPlistExceedsLimits(std::string_view bytes, const BinaryPlistLimits& limits);

} // namespace engine
