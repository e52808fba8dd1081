// The roulette_configserver program as ./dev play runs it: a free port written to the port file,
// the answer read from the configuration file, and the failure paths its options give.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "engine/system/settings_store.h"
#include "engine/system/task_queue.h"
#include "engine/system/wall_clock.h"
#include "platform/http/curl_http_client.h"
#include "tests/support/temp_dir.h"

// POSIX leaves the declaration of this variable to the program; it is handed to posix_spawn so
// that the child gets the test's own environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// The macro has to expand to a string literal, since it is joined with the rest of the path at
// compile time.
const std::filesystem::path kSample = ROULETTE_SOURCE_DIR "/tools/configserver/ads.json";

// Owns one child process for the length of a test. A test that ends early, say on a failed assert,
// still stops the program through the destructor, so no server is left running.
class ConfigServerProgram {
public:
    explicit ConfigServerProgram(std::vector<std::string> arguments) {
        // The program's path must go in before the pointers are gathered: inserting later could
        // move the strings and leave argv pointing at old memory. The vector is taken by value so
        // that its characters can be passed as writable, as argv demands.
        arguments.insert(arguments.begin(), ROULETTE_CONFIGSERVER);
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        // A null pointer marks the end of the argument list for posix_spawn, which returns 0 on
        // success and an error number otherwise.
        argv.push_back(nullptr);
        started_ = posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    }
    // The program, told where to find its answer, on a free port written to `portFile`.
    ConfigServerProgram(const std::filesystem::path& config, const std::filesystem::path& portFile,
                        const std::vector<std::string>& options = {})
        : ConfigServerProgram(withPortFile(config, portFile, options)) {}
    // The exited_ flag keeps this from signalling a process that was already waited for, whose id
    // the system may have given to another one.
    ~ConfigServerProgram() {
        if (started_ && !exited_) {
            stop();
        }
    }
    bool started() const { return started_; }
    // Asks the program to end, as ./dev play does; its exit status.
    int stop() {
        kill(pid_, SIGTERM);
        return waitForExit();
    }
    // The exit status, once the program has ended.
    int waitForExit() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        // A program ended by a signal has no exit status and gives -1. The 0 expected after
        // SIGTERM therefore means that the program caught the signal and ended by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::vector<std::string> withPortFile(const std::filesystem::path& config,
                                                 const std::filesystem::path& portFile,
                                                 std::vector<std::string> options) {
        // Port 0 asks the system for any free port, so tests can run side by side; the number
        // chosen is learned from the port file. A test's own options follow these.
        options.insert(options.begin(), {"--config", config.string(), "--port", "0", "--port-file",
                                         portFile.string()});
        return options;
    }

    pid_t pid_ = 0;
    bool started_ = false;
    bool exited_ = false;
};

// Waits a bounded time for the program to write its port.
int readPort(const std::filesystem::path& portFile) {
    // 500 tries at 10 ms each give about five seconds. The file is opened anew on each try because
    // it may not exist yet or may still be empty; 0 means that no port ever appeared, and callers
    // assert against it.
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::ifstream in(portFile);
        int port = 0;
        if (in >> port && port > 0) {
            return port;
        }
        std::this_thread::sleep_for(10ms);
    }
    return 0;
}

std::string endpoint(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/advertisement/ads/list";
}

nlohmann::json sampleJson() {
    std::ifstream in(kSample);
    return nlohmann::json::parse(in);
}

class ConfigServerProgramTest : public ::testing::Test {
protected:
    // The game's request to the program on `port`, answered within `timeout`.
    engine::HttpResponse ask(int port, std::chrono::milliseconds timeout = 5s) {
        platform::CurlHttpClient http({platform::HttpDelivery::HeldUntilWaitIdle, timeout});
        engine::HttpResponse got;
        http.post(endpoint(port), "platform=Android&package_name=com.example.roulette",
                  [&](engine::HttpClient&, const auto& response) { got = response; });
        // The answer is held until this wait and reaches the callback when the main queue is
        // drained below. Both steps have to come before the return, or got would still be empty.
        // The 15 s bound is longer than the client timeouts used with ask().
        EXPECT_TRUE(http.waitIdle(15s));
        engine.mainQueue().drain();
        return got;
    }

    engine::Engine engine{engine::EngineSetup{}};
    TempDir folder;
};

TEST_F(ConfigServerProgramTest, ServesTheSampleConfiguration) {
    ConfigServerProgram program(kSample, folder / "port");
    ASSERT_TRUE(program.started());
    const int port = readPort(folder / "port");
    ASSERT_GT(port, 0);
    const auto got = ask(port);
    ASSERT_EQ(got.status, 200) << got.error;
    // Compared as parsed JSON, so spacing and key order do not matter here.
    EXPECT_EQ(nlohmann::json::parse(got.body), sampleJson());
}

TEST_F(ConfigServerProgramTest, ReadsTheFileAnewForEveryRequest) {
    const auto config = folder / "ads.json";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(config) << R"({"ads":{"adTimer":"20"}})";
    ConfigServerProgram program(config, folder / "port");
    const int port = readPort(folder / "port");
    ASSERT_GT(port, 0);
    // Compared as raw text: the body has to be the file's own bytes, not a rewritten form of the
    // JSON.
    EXPECT_EQ(ask(port).body, R"({"ads":{"adTimer":"20"}})");

    std::ofstream(config) << R"({"ads":{"adTimer":"45"}})";
    EXPECT_EQ(ask(port).body, R"({"ads":{"adTimer":"45"}})");

    // A file that disappears between requests costs only that request: the program still answers,
    // with status 500 and the reason in the body.
    std::filesystem::remove(config);
    const auto missing = ask(port);
    EXPECT_EQ(missing.status, 500);
    EXPECT_NE(missing.body.find("configuration file missing"), std::string::npos);
}

// --- The failure paths, chosen on the command line ---

struct FailurePath {
    const char* name;
    std::vector<std::string> options;
    // Belongs to the client, not to the server: it decides whether a delayed answer arrives in
    // time.
    std::chrono::milliseconds clientTimeout;
    int status;           // 0: no answer
    const char* errorHas; // part of the client's error text when there is no answer
};

class FailurePathTest : public ConfigServerProgramTest,
                        public ::testing::WithParamInterface<FailurePath> {};

TEST_P(FailurePathTest, AnswersAsTheOptionsSay) {
    const FailurePath& path = GetParam();
    ConfigServerProgram program(kSample, folder / "port", path.options);
    const int port = readPort(folder / "port");
    ASSERT_GT(port, 0);
    const auto got = ask(port, path.clientTimeout);
    // Without an answer the client must report an empty body and a reason. With one, even an error
    // status still carries the configuration as its body.
    if (path.status == 0) {
        EXPECT_FALSE(got.answered());
        EXPECT_TRUE(got.body.empty());
        EXPECT_NE(got.error.find(path.errorHas), std::string::npos) << got.error;
    } else {
        ASSERT_EQ(got.status, path.status) << got.error;
        EXPECT_EQ(nlohmann::json::parse(got.body), sampleJson()) << "the file is still the body";
    }
}

// A 50 ms delay fits well within the 5 s timeout and changes nothing, while 60000 ms against 300
// ms leaves the client to give up first. Hanging up gives a different error from the timeout, with
// or without a delay before it.
INSTANTIATE_TEST_SUITE_P(
    Options, FailurePathTest,
    ::testing::Values(
        FailurePath{"status500", {"--status", "500"}, 5s, 500, ""},
        FailurePath{"status404", {"--status", "404"}, 5s, 404, ""},
        FailurePath{"shortDelay", {"--delay-ms", "50"}, 5s, 200, ""},
        FailurePath{
            "delayBeyondTheTimeout", {"--delay-ms", "60000"}, 300ms, 0, "no answer within 300 ms"},
        FailurePath{"hangUp", {"--hang-up"}, 5s, 0, "nothing"},
        FailurePath{"hangUpAfterADelay", {"--delay-ms", "50", "--hang-up"}, 5s, 0, "nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses its own client instead of ask(), because the program has to be stopped while the request is
// still open.
TEST_F(ConfigServerProgramTest, StopsAtOnceWhileAnAnswerIsDelayed) {
    ConfigServerProgram program(kSample, folder / "port", {"--delay-ms", "60000"});
    const int port = readPort(folder / "port");
    ASSERT_GT(port, 0);
    platform::CurlHttpClient http({platform::HttpDelivery::HeldUntilWaitIdle, 30s});
    engine::HttpResponse got;
    http.post(endpoint(port), "", [&](engine::HttpClient&, const auto& r) { got = r; });
    // Give the request time to arrive, then stop the program: the delay must not hold it up.
    std::this_thread::sleep_for(100ms);
    // Exit status 0 shows an orderly end although the delay had nearly a minute left to run.
    EXPECT_EQ(program.stop(), 0);
    ASSERT_TRUE(http.waitIdle(15s));
    engine.mainQueue().drain();
    EXPECT_FALSE(got.answered());
    // The client's own limit is 30 s, and its timeout text would name 30000 ms. The absence of
    // that text shows that the request ended because the server went away, not because the client
    // gave up.
    EXPECT_EQ(got.error.find("30000 ms"), std::string::npos) << got.error;
}

TEST_F(ConfigServerProgramTest, RefusesABadCommandLine) {
    // HTTP status codes have three digits, so 99 is out of range. No signal is sent: the program
    // has to end by itself with status 2.
    ConfigServerProgram program({"--config", kSample.string(), "--port", "0", "--status", "99"});
    ASSERT_TRUE(program.started());
    EXPECT_EQ(program.waitForExit(), 2);
}

} // namespace
