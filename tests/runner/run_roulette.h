#pragma once
// Runs the `roulette` executable with a script and collects its JSON lines.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace runner_test {

struct RunResult {
    int exitStatus = -1;
    std::vector<nlohmann::json> lines; // standard output, one JSON object a line
    std::string errorOutput;           // standard error (logs)

    // The first line holding `key`, or null.
    nlohmann::json first(const std::string& key) const;
    std::vector<nlohmann::json> all(const std::string& key) const;
};

// Runs `roulette --headless --data DATA ARGS...` with `script` on standard input.
RunResult runRoulette(const std::filesystem::path& dataDir, const std::string& script,
                      const std::vector<std::string>& args = {});
// Runs `roulette --headless ARGS...` (no data folder of its own) with `script` on standard input.
RunResult runRouletteWith(const std::vector<std::string>& args, const std::string& script = {});

} // namespace runner_test
