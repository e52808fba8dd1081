#pragma once
// A look into a binary property list before it is handed to the plist library, which aborts the
// process on a dictionary key that holds a NUL character instead of reporting the file as bad.
#include <string_view>

namespace engine {

// True when `bytes` is a binary property list with a dictionary key (ASCII or UTF-16) holding a
// NUL character. Parts of the file that cannot be read are left for the library to judge.
bool binaryPlistHasKeyWithNul(std::string_view bytes);

} // namespace engine
