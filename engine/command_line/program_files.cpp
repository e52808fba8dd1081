/*
 * Finds shipped files relative to the running executable, which Linux exposes as the link
 * /proc/self/exe, and falls back to the build's path.
 */
#include "engine/command_line/program_files.h"

#include <system_error>

namespace engine {

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path installedOrBuilt(std::string_view installed,
                                       const std::filesystem::path& built) {
    const std::filesystem::path folder = programFolder();
    if (folder.empty())
        return built;
    std::error_code error;
    // "/usr/local/bin" with "../share/roulette/assets" gives "/usr/local/share/roulette/assets".
    const std::filesystem::path beside = (folder / installed).lexically_normal();
    // With an error code exists() does not throw; a failed check returns false and so selects
    // `built`.
    return std::filesystem::exists(beside, error) ? beside : built;
}

} // namespace engine
