/*
 * Starts the runner as a child process whose three standard streams are files in a temporary
 * folder, waits for it to end, then parses its output line by line. Tests query the parsed lines
 * by key. Files are used and not pipes, so a child with much to print cannot block while this side
 * is waiting for it.
 */
#include "run_roulette.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves this declaration to the program. Handing it to the child passes on variables a test
// has set with setenv.
extern char** environ;

namespace runner_test {
namespace {

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

nlohmann::json RunResult::first(const std::string& key) const {
    for (const auto& line : lines)
        if (line.is_object() && line.contains(key))
            return line[key];
    return nullptr;
}

// Keeps the order of output, so index 0 is the script's first dump of that kind.
std::vector<nlohmann::json> RunResult::all(const std::string& key) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : lines)
        if (line.is_object() && line.contains(key))
            found.push_back(line[key]);
    return found;
}

RunResult runRoulette(const std::filesystem::path& dataDir, const std::string& script,
                      const std::vector<std::string>& args) {
    std::vector<std::string> withData{"--data", dataDir.string()};
    withData.insert(withData.end(), args.begin(), args.end());
    return runRouletteWith(withData, script);
}

RunResult runRouletteWith(const std::vector<std::string>& args, const std::string& script) {
    TempDir io;
    const auto scriptFile = io.path() / "script.txt";
    const auto outFile = io.path() / "out.txt";
    const auto errFile = io.path() / "err.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the child opens it.
    std::ofstream(scriptFile) << script;

    std::vector<std::string> argv{ROULETTE_EXECUTABLE, "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv, which must not change until the spawn. The
    // list has to end in a null pointer.
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, scriptFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    // Must come before the files are read, or the output could be cut short.
    waitpid(pid, &status, 0);

    RunResult result;
    // A child killed by a signal gives 128 plus its number, so signal 11 gives 139 and cannot be
    // mistaken for status 0 or 2.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream out(readWhole(outFile));
    // A line that is not JSON becomes a discarded value instead of throwing. It keeps its place in
    // the list, and the lookups by key pass over it.
    for (std::string line; std::getline(out, line);)
        result.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    result.errorOutput = readWhole(errFile);
    return result;
}

} // namespace runner_test
