// The command lines of the game and its tools as a newcomer meets them: --help lists every
// option with its meaning and default, --version names the build, an unknown option says which
// and where to look, and the window without a display stops at once.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

struct Finished {
    int status = -1; // the exit status; -1 when it had to be killed
    std::string out;
    std::string err;
};

// Runs `program` with `args` and the environment less `unset`, for at most `limit`.
Finished runProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& unset = {},
                    std::chrono::seconds limit = std::chrono::seconds(60)) {
    TempDir io;
    const auto outFile = io / "out.txt";
    const auto errFile = io / "err.txt";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& arg : argv)
        cargv.push_back(arg.data());
    cargv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        bool drop = false;
        for (const auto& name : unset)
            drop = drop || text.starts_with(name + "=");
        if (!drop)
            env.push_back(text);
    }
    std::vector<char*> cenv;
    for (auto& entry : env)
        cenv.push_back(entry.data());
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    Finished finished;
    if (spawned != 0)
        return finished;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    finished.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.out = readFile(outFile);
    finished.err = readFile(errFile);
    return finished;
}

std::string binary(const std::string& name) {
    return std::string(ROULETTE_BINARY_DIR) + "/" + name;
}

// The options in the first column of a Markdown table under `heading` in a document.
std::vector<std::string> documentedOptions(const std::string& document,
                                           const std::string& heading) {
    std::ifstream in(std::string(ROULETTE_SOURCE_DIR) + "/" + document);
    std::vector<std::string> options;
    bool inSection = false;
    const std::regex row(R"(^\| `(--[a-z-]+)[^`]*` \|)");
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#"))
            inSection = line.find(heading) != std::string::npos;
        std::smatch match;
        if (inSection && std::regex_search(line, match, row))
            options.push_back(match[1]);
    }
    return options;
}

struct Program {
    std::string name;
    std::vector<std::string> options; // what --help must list
};

std::vector<Program> programs() {
    return {
        {"roulette", documentedOptions("docs/runner.md", "Options")},
        {"roulette_odds", documentedOptions("README.md", "The odds report")},
        {"roulette_soak", {"--kills", "--seed", "--data", "--game", "--log-level"}},
        {"roulette_configserver",
         {"--config", "--port", "--port-file", "--status", "--delay-ms", "--hang-up",
          "--log-level"}},
    };
}

TEST(CommandLine, TheDocumentsListTheOptions) {
    for (const Program& program : programs())
        EXPECT_GE(program.options.size(), 4u) << program.name << ": the table was not found";
}

TEST(CommandLine, HelpListsEveryOptionWithItsMeaningAndDefault) {
    for (Program program : programs()) {
        SCOPED_TRACE(program.name);
        const Finished run = runProgram(binary(program.name), {"--help"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("usage: " + program.name)) << run.out;
        program.options.insert(program.options.end(), {"--help", "--version"});
        for (const std::string& option : program.options) {
            const std::regex line("\n  " + option + "( [A-Za-z]+)? +[a-z].*\n");
            EXPECT_TRUE(std::regex_search(run.out, line)) << option << " in\n" << run.out;
        }
        // Every option that is not a flag of its own says what holds without it.
        std::istringstream lines(run.out);
        for (std::string text; std::getline(lines, text);) {
            const bool flagOfItsOwn =
                text.starts_with("  --help") || text.starts_with("  --version");
            if (text.starts_with("  --") && !flagOfItsOwn) {
                EXPECT_NE(text.find("(default: "), std::string::npos) << text;
            }
        }
    }
}

TEST(CommandLine, VersionNamesTheBuildAndItsCommit) {
    for (const Program& program : programs()) {
        const Finished run = runProgram(binary(program.name), {"--version"});
        EXPECT_EQ(run.status, 0) << program.name << run.err;
        const std::regex form(program.name +
                              R"( \d+\.\d+\.\d+ \(commit ([0-9a-f]{7,}(-modified)?|unknown)\)\n)");
        EXPECT_TRUE(std::regex_match(run.out, form)) << run.out;
    }
}

TEST(CommandLine, AnUnknownOptionNamesItselfAndPointsAtHelp) {
    for (const Program& program : programs()) {
        const Finished run = runProgram(binary(program.name), {"--frobnicate"});
        EXPECT_NE(run.status, 0) << program.name;
        EXPECT_EQ(run.out, "") << program.name;
        EXPECT_EQ(run.err, program.name + ": unknown option --frobnicate; see " + program.name +
                               " --help\n");
    }
}

// The chart is drawn with cairo's text, which brings fontconfig in: the tool releases its static
// data before it exits, so that a leak check at exit sees a clean end.
TEST(CommandLine, TheOddsToolWritesItsReportAndChart) {
    TempDir out;
    const Finished run =
        runProgram(binary("roulette_odds"), {"--rounds", "1", "--jobs", "1", "--only",
                                             "straight 17 @ 1", "--out", out.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("straight 17"), std::string::npos) << run.out;
    EXPECT_GT(std::filesystem::file_size(out / "odds.png"), 0u);
    EXPECT_NE(readFile(out / "odds.md").find("odds.png"), std::string::npos);
}

// Over SSH, with no display to reach: one line and exit 1, not a loop drawing nowhere.
TEST(CommandLine, TheWindowWithoutADisplayStopsAtOnce) {
    TempDir data;
    const Finished run =
        runProgram(binary("roulette"), {"--data", data.path().string()},
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, std::chrono::seconds(20));
    if (run.err.find("no desktop window") != std::string::npos)
        GTEST_SKIP() << "this build has no window";
    EXPECT_EQ(run.status, 1) << "-1 means it ran on until it was killed";
    EXPECT_EQ(run.err, "roulette: no display: DISPLAY and WAYLAND_DISPLAY are not set; run with "
                       "--headless for the scripted runner, or ./dev play on a desktop\n");
}

// A game that cannot run says so: an asset folder that is not there, or holds no pack, is
// refused by name before anything starts, headless and in the window alike.
TEST(CommandLine, AnAssetFolderWithoutThePackIsRefusedByName) {
    TempDir data, empty;
    const std::string missing = (empty.path() / "nowhere").string();
    struct Case {
        std::vector<std::string> mode;
        std::string folder;
        std::string says;
    };
    for (const Case& c :
         {Case{{"--headless"},
               missing,
               "roulette: the asset folder " + missing + " does not exist\n"},
          Case{{}, missing, "roulette: the asset folder " + missing + " does not exist\n"},
          Case{{"--headless"},
               empty.path().string(),
               "roulette: the asset folder " + empty.path().string() +
                   " holds no asset pack (no LevelInfo.plist)\n"},
          Case{{},
               empty.path().string(),
               "roulette: the asset folder " + empty.path().string() +
                   " holds no asset pack (no LevelInfo.plist)\n"}}) {
        std::vector<std::string> args = c.mode;
        args.insert(args.end(), {"--data", data.path().string(), "--assets", c.folder});
        const Finished run = runProgram(binary("roulette"), args, {}, std::chrono::seconds(20));
        EXPECT_EQ(run.status, 2) << c.folder;
        EXPECT_EQ(run.err, c.says);
    }
}

} // namespace
