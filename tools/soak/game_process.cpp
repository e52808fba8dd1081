/*
 * Starts a program with its standard input and output on pipes and talks to it line by line. send
 * writes commands, readLine takes JSON lines from a buffer filled by poll and read, and sync uses
 * an echoed token to learn that the program has caught up. A process ends through kill or finish;
 * both go through reap, which clears the pid so that later calls do nothing to it.
 */
#include "game_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace soak {
namespace {

// Resetting to -1 makes a second call harmless and lets send and readLine see that the pipe is
// gone.
void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace

GameProcess::GameProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const std::filesystem::path& errorLog) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the original pipe ends out of the program; the copies made by dup2 below
    // stay open. Otherwise the child would hold a write end of its own input and not see it end
    // when finish closes ours.
    if (pipe2(toChild, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of argv, so argv must not change or go away before the
    // spawn.
    std::vector<char*> raw;
    for (std::string& argument : argv) {
        raw.push_back(argument.data());
    }
    raw.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, raw.data(), environ) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; while it held the write end, reading output_ would not
    // reach end of file.
    close(toChild[0]);
    close(fromChild[1]);
    commands_ = toChild[1];
    output_ = fromChild[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        kill();
    }
    closeIfOpen(commands_);
    closeIfOpen(output_);
}

bool GameProcess::send(const std::string& line) {
    if (commands_ < 0) {
        return false;
    }
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(commands_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<nlohmann::json> GameProcess::readLine(std::chrono::milliseconds timeout) {
    // Fixed once, so that interrupted calls and partial lines use up the same timeout instead of
    // starting it again.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered lines go first, even when the time is up or the output has closed. One read may
        // bring a line and a half; the half waits in pending_ for its newline.
        const auto newline = pending_.find('\n');
        if (newline != std::string::npos) {
            const std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            auto parsed = nlohmann::json::parse(line, nullptr, false);
            if (parsed.is_discarded()) {
                // Text that is not JSON is handed on under "unparsed", so the caller can tell it
                // from a timeout.
                return nlohmann::json{{"unparsed", line}};
            }
            return parsed;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (output_ < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        pollfd ready{output_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return std::nullopt;
        }
        char buffer[65536];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // The next pass finds no complete line and a closed output, and returns nothing
            // without waiting for the deadline.
            closeIfOpen(output_);
            continue;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

// Lines read before the matching echo are dropped, so output that matters has to be read before
// this call.
bool GameProcess::sync(const std::string& token, std::chrono::milliseconds timeout) {
    if (!send("echo " + token)) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto line = readLine(std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()));
        if (!line) {
            return false;
        }
        if (line->value("echo", std::string()) == token) {
            return true;
        }
    }
    return false;
}

// True only if SIGKILL is what ended the process. One that had already exited by itself is still
// reaped, but gives false.
bool GameProcess::kill() {
    if (pid_ <= 0) {
        return false;
    }
    ::kill(pid_, SIGKILL);
    const int status = reap();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Closing the command pipe gives the program end of input, then this waits for as long as it takes
// to exit. Death by a signal is reported as 128 plus its number, so SIGKILL gives 137.
int GameProcess::finish() {
    closeIfOpen(commands_);
    if (pid_ <= 0) {
        return -1;
    }
    const int status = reap();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int GameProcess::reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the number may be given to another process, so it must not be signalled again.
    pid_ = -1;
    return status;
}

} // namespace soak
