#pragma once
// The one way the game, its tools, tests and benchmarks make a private temporary folder. Inline,
// so that a test binary that loads the game as a shared library needs no engine of its own.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Creates a fresh private directory "PREFIX-XXXXXX" inside `parent` (the system's temporary
// folder when empty) and returns its path; an empty path when it cannot be made.
inline std::filesystem::path makeTemporaryFolder(std::string_view prefix,
                                                 const std::filesystem::path& parent = {}) {
    std::error_code error;
    const std::filesystem::path base =
        parent.empty() ? std::filesystem::temp_directory_path(error) : parent;
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (error || mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

} // namespace engine
