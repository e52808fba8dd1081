#pragma once
// One run of the headless game as a child process: commands go down a pipe one line at a time,
// JSON lines come back, and the run can be killed without warning at any moment.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace soak {

class GameProcess {
public:
    // Starts `program` with `arguments`; its standard error goes to `errorLog`.
    GameProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& errorLog);
    ~GameProcess(); // kills a child still running
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes one command line; false once the child has gone.
    bool send(const std::string& line);
    // The next JSON line of the child's output, or nothing when it ends or `timeout` passes.
    std::optional<nlohmann::json> readLine(std::chrono::milliseconds timeout);
    // Sends `echo` with `token` and waits for it: every command before it has then run.
    bool sync(const std::string& token, std::chrono::milliseconds timeout);

    // SIGKILL, then reaps the child. True when the kill is what ended it.
    bool kill();
    // Closes the commands pipe (the script ends, the game quits) and waits; the exit status.
    int finish();

private:
    int reap();

    pid_t pid_ = -1;
    int commands_ = -1; // write end of the child's standard input
    int output_ = -1;   // read end of its standard output
    std::string pending_;
};

} // namespace soak
