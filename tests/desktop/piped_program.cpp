/*
 * Runs a child program with its standard input and output on two pipes and reaps it. The
 * constructor spawns it, writeLine feeds it, and readLine collects its output in a buffer until a
 * whole line is there. finish closes the input, waits for the end and stores the status, which
 * later calls return at once; the destructor relies on that.
 */
#include "piped_program.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace desktop_test {
namespace {

using Clock = std::chrono::steady_clock;

void closeFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace

PipedProgram::PipedProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& errorFile) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // O_CLOEXEC keeps the child from inheriting the raw pipe ends; only the dup2 copies survive
    // its exec. Otherwise it would hold a write end of its own input and never see that input end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here so that reading the output reports its end once the child
    // has gone.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
    signal(SIGPIPE, SIG_IGN); // a program that ended early must not end the test
}

PipedProgram::~PipedProgram() {
    finish(std::chrono::seconds(20));
    closeFd(output_);
}

bool PipedProgram::writeLine(const std::string& line) {
    if (input_ < 0)
        return false;
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from `done`. As SIGPIPE is
        // ignored, a vanished reader shows up as a failed write and returns false.
        const ssize_t n = write(input_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> PipedProgram::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The buffer is searched before the clock, so a line that has already arrived is returned
        // even with a zero timeout. One read may bring several lines; the rest stay for later
        // calls.
        if (const auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (output_ < 0 || left.count() <= 0)
            return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            closeFd(output_);
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

void PipedProgram::terminate() {
    // Once the status is known the process has been reaped and its number may belong to another,
    // so no signal is sent.
    if (pid_ > 0 && !status_)
        kill(pid_, SIGTERM);
}

int PipedProgram::finish(std::chrono::milliseconds timeout) {
    closeFd(input_);
    if (status_)
        return *status_;
    if (pid_ <= 0)
        return -1;
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            break;
        if (done < 0 && errno != EINTR) {
            status_ = -1;
            return -1;
        }
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait ends and leaves no zombie.
            waitpid(pid_, &status, 0);
            status_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return *status_;
}

} // namespace desktop_test
