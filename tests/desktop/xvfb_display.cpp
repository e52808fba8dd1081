/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points DISPLAY at
 * it until the object is destroyed. The constructor sets DISPLAY only after a number has arrived;
 * programs that runProgram starts later through the shared spawn inherit it from environ. The
 * destructor ends the child and puts the old DISPLAY back. Library pinning stands apart from this.
 */
#include "xvfb_display.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktop_test {
namespace {

// Bounds each wait for a byte, not the whole read.
constexpr int kStartTimeoutMs = 20000;

// Empty entries are skipped: "/usr/bin::/bin" tries /usr/bin and /bin only.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = rest.find(':', start);
        const std::string dir = rest.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return false;
}

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            const posix_spawn_file_actions_t* actions) {
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and outlive
    // the spawn call.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

// Reads the display number Xvfb writes when it is ready to take clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waitFor{fd, POLLIN, 0};
    while (poll(&waitFor, 1, kStartTimeoutMs) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    return number;
}

} // namespace

bool XvfbDisplay::installed() {
    return onPath("Xvfb");
}

XvfbDisplay::XvfbDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error_ = std::strerror(errno);
        return;
    }
    // The child has no use for the read end, but it must inherit the write end, whose number
    // -displayfd names.
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_ = spawn("Xvfb",
                 {"-displayfd", std::to_string(pipeFds[1]), "-nolisten", "tcp", "-screen", "0",
                  "1280x1024x24"},
                 &actions);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, the read meets end of file if Xvfb exits before writing.
    // Closing it before the spawn would leave the child nothing to write to.
    close(pipeFds[1]);
    if (pid_ < 0) {
        error_ = "Xvfb did not start";
        close(pipeFds[0]);
        return;
    }
    const std::string number = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        // pid_ stays set, so the destructor still stops the child.
        error_ = "Xvfb did not report a display";
        return;
    }
    display_ = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = previous;
    }
    setenv("DISPLAY", display_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    // A pid_ of -1 must not reach kill, which would signal every process it may.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (!display_.empty()) {
        if (hadDisplay_) {
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
}

void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // The main program is listed with an empty name and is skipped.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                // The handle is never closed: that is the point.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

int runProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const pid_t pid = spawn(program, arguments, nullptr);
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // Exit code 3 gives 3; death by a signal gives -1, the same as a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace desktop_test
