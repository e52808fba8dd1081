/*
 * Checks an address, records it and hands it to a separate opener process, without waiting for
 * that process to finish. A result of true therefore says that the program started, not that a
 * page appeared.
 */
#include "platform/desktop/desktop_url_opener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

#include "engine/system/activity_log.h"
#include "engine/system/log.h"

extern char** environ;

namespace desktop {

bool spawnDetached(const std::string& program, const std::string& argument) {
    std::string programArg = program;
    std::string urlArg = argument;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself instead of setting errno, so strerror gets that
    // result. The child inherits this process's environment.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        engine::logWarning("cannot start %s: %s", program.c_str(), std::strerror(failed));
        return false;
    }
    // The opener hands the page to the browser and ends; reap it so that it leaves no zombie.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, in which case it is repeated; any other failure ends
        // the thread.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

bool DesktopUrlOpener::openUrl(std::string_view url) {
    if (!engine::isOpenableUrl(url)) {
        engine::logWarning("refused to open an address that is not an http(s) URL (%zu bytes)",
                           url.size());
        return false;
    }
    if (activity_ != nullptr) {
        // Recorded before the start, so an address stays in the log even when the opener cannot be
        // started.
        activity_->recordUrl(std::string(url));
    }
    return spawnDetached(program_, std::string(url));
}

} // namespace desktop
