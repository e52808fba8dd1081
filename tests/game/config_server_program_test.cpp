// The roulette_configserver program as ./dev play runs it: a free port written to the port file,
// the answer read from the configuration file.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "engine/system/settings_store.h"
#include "engine/system/task_queue.h"
#include "engine/system/wall_clock.h"
#include "platform/http/curl_http_client.h"

// POSIX leaves the declaration of environ to the program; it is passed on so that the child
// inherits this environment.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Owns the child process for the length of a test: the constructor spawns it, and the destructor
// ends it even when an assertion returns early.
class ConfigServerProgram {
public:
    ConfigServerProgram(const std::filesystem::path& config,
                        const std::filesystem::path& portFile) {
        const std::string program = ROULETTE_CONFIGSERVER;
        const std::string configText = config.string();
        const std::string portText = portFile.string();
        // The pointers lead into the strings above, which must live until the spawn returns. The
        // casts only fit the argument type of posix_spawn, and the closing null marks the end of
        // the list. Port 0 asks for a free port.
        std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                                   const_cast<char*>("--config"),
                                   const_cast<char*>(configText.c_str()),
                                   const_cast<char*>("--port"),
                                   const_cast<char*>("0"),
                                   const_cast<char*>("--port-file"),
                                   const_cast<char*>(portText.c_str()),
                                   nullptr};
        // Zero means that the spawn succeeded, not that the server is listening; the port file
        // tells that.
        started_ = posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
    }
    ~ConfigServerProgram() {
        // Without a child pid_ is still 0, and kill with 0 would signal the test's own process
        // group.
        if (started_) {
            kill(pid_, SIGTERM);
            int status = 0;
            // Waits for the child to end, so that it neither outlives the test nor stays a zombie.
            waitpid(pid_, &status, 0);
        }
    }
    bool started() const { return started_; }

private:
    pid_t pid_ = 0;
    bool started_ = false;
};

// Waits a bounded time for the program to write its port.
int readPort(const std::filesystem::path& portFile) {
    // At most 500 tries 10 ms apart, so about five seconds before giving up with 0, which the
    // caller asserts against.
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::ifstream in(portFile);
        int port = 0;
        // A file that is missing or still empty fails the extraction and simply leads to another
        // try.
        if (in >> port && port > 0) {
            return port;
        }
        std::this_thread::sleep_for(10ms);
    }
    return 0;
}

TEST(ConfigServerProgramTest, ServesTheSampleConfiguration) {
    // The process id in the name keeps test processes running side by side out of each other's
    // port file.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("roulette-configserver-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto portFile = folder / "port";
    const std::filesystem::path sample = ROULETTE_SOURCE_DIR "/tools/configserver/ads.json";
    ConfigServerProgram program(sample, portFile);
    ASSERT_TRUE(program.started());
    const int port = readPort(portFile);
    ASSERT_GT(port, 0);

    engine::Engine engine{engine::EngineSetup{}};
    platform::CurlHttpClient http({platform::HttpDelivery::HeldUntilWaitIdle, 5s});
    platform::HttpResponse got;
    http.post("http://127.0.0.1:" + std::to_string(port) + "/advertisement/ads/list",
              "platform=Android&package_name=com.example.roulette",
              [&](platform::HttpClient&, const auto& response) { got = response; });
    ASSERT_TRUE(http.waitIdle(15s));
    // No frame loop runs in this test, so work waiting in the main queue is run by hand before the
    // response is checked.
    engine.mainQueue().drain();
    std::filesystem::remove_all(folder);

    ASSERT_EQ(got.status, 200) << got.error;
    std::ifstream in(sample);
    // Both sides are compared as parsed JSON, so spacing and the order of keys make no difference.
    EXPECT_EQ(nlohmann::json::parse(got.body), nlohmann::json::parse(in));
}

} // namespace
