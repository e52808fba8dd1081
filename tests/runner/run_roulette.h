#pragma once
// Runs the `roulette` executable with a script and collects its JSON lines.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace runner_test {

struct RunResult {
    int exitStatus = -1;
    std::vector<nlohmann::json> lines; // standard output, one JSON object a line
    std::string errorOutput;           // standard error (logs)

    // The first line holding `key`, or null.
    nlohmann::json first(const std::string& key) const;
    std::vector<nlohmann::json> all(const std::string& key) const;
};

// A fresh, empty directory under the test temp dir, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs `roulette --headless --data DATA ARGS...` with `script` on standard input.
RunResult runRoulette(const std::filesystem::path& dataDir, const std::string& script,
                      const std::vector<std::string>& args = {});

} // namespace runner_test
