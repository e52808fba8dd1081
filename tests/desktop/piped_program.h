#pragma once
// A program run by a test with its standard input and output on pipes: the test writes lines to
// it and reads its lines back, never waiting longer than it says.
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop_test {

class PipedProgram {
public:
    // Starts `program` (searched in PATH) with `arguments`; standard error goes to `errorFile`.
    PipedProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& errorFile);
    // Closes its input and waits for it to end (killing it after a grace period).
    ~PipedProgram();
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    bool started() const { return pid_ > 0; }
    bool writeLine(const std::string& line);
    // The next line of its output; nullopt at its end or after `timeout`.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Asks it to end (SIGTERM), for a program that does not end with its input.
    void terminate();
    // Closes its input and waits for its exit status (-1 when it did not exit normally).
    int finish(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::optional<int> status_;
};

} // namespace desktop_test
