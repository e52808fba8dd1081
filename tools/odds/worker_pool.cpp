/*
 * Runs numbered jobs in forked child processes and collects their answers over pipes. The parent
 * keeps up to the allowed number of children going, polls their pipes and gathers text until a
 * pipe closes, then reaps that child and stores its answer under the job's index. The first
 * failure kills and reaps the remaining children and ends the run with an error.
 */
#include "tools/odds/worker_pool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>

namespace odds {

namespace {

struct Running {
    std::size_t job = 0;
    pid_t pid = 0;
    std::string received;
};

// A pipe may accept only part of a long text, so this goes on from where the last write stopped.
// An interrupted write is repeated.
void writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

// In the child: runs the job, sends "+answer" or "-error" and leaves without running the
// parent's exit handlers or flushing its buffers a second time.
[[noreturn]] void runChild(const Job& job, std::size_t index, int out) {
    std::string error;
    const std::optional<std::string> answer = job(index, error);
    // The sign keeps an empty answer apart from silence: it arrives as "+", while a child that
    // died early sends nothing.
    writeAll(out, answer ? "+" + *answer : "-" + error);
    ::close(out);
    ::_exit(0);
}

bool startJob(const Job& job, std::size_t index, std::map<int, Running>& running,
              std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "cannot make a pipe for a worker";
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = "cannot start a worker process";
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The fork copied the read ends of the other workers' pipes, which belong to the parent
        // alone.
        for (const auto& [fd, _] : running) {
            ::close(fd);
        }
        runChild(job, index, fds[1]);
    }
    ::close(fds[1]);
    // With the parent's copy of the write end closed, the child holds the last one, so its exit
    // shows up as end of file on this descriptor.
    running[fds[0]] = Running{index, pid, {}};
    return true;
}

// Takes a finished child's answer; false, with `error`, when it failed.
bool finishJob(Running& done, std::vector<std::string>& answers, std::string& error) {
    int status = 0;
    // The pipe has closed by now, so the child is at its end; waiting collects its status and
    // leaves no zombie.
    while (::waitpid(done.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exitedCleanly || done.received.empty()) {
        error = "worker for job " + std::to_string(done.job) + " died";
        return false;
    }
    if (done.received[0] != '+') {
        error = "job " + std::to_string(done.job) + ": " + done.received.substr(1);
        return false;
    }
    answers[done.job] = done.received.substr(1);
    return true;
}

void stopAll(std::map<int, Running>& running) {
    for (auto& [fd, child] : running) {
        ::kill(child.pid, SIGKILL);
        ::close(fd);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
    }
    running.clear();
}

} // namespace

std::optional<std::vector<std::string>> runInChildProcesses(std::size_t count, int workers,
                                                            const Job& job, std::string& error,
                                                            const Progress& progress) {
    std::vector<std::string> answers(count);
    std::map<int, Running> running; // by the read end of its pipe
    std::size_t next = 0;
    std::size_t done = 0;
    // Zero or negative worker counts run as one, since with none the loop would have nothing to
    // wait for.
    const std::size_t most = static_cast<std::size_t>(workers < 1 ? 1 : workers);
    while (done < count) {
        while (running.size() < most && next < count) {
            if (!startJob(job, next, running, error)) {
                stopAll(running);
                return std::nullopt;
            }
            ++next;
        }
        // Rebuilt on each pass because children come and go. Reading whatever is ready also keeps
        // a child with a long answer from blocking on a full pipe.
        std::vector<pollfd> watched;
        for (const auto& [fd, _] : running) {
            watched.push_back({fd, POLLIN, 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = "cannot wait for the workers";
            stopAll(running);
            return std::nullopt;
        }
        // Walks the copied list, so erasing from running inside the loop does not disturb it.
        for (const pollfd& watch : watched) {
            if (watch.revents == 0) {
                continue;
            }
            Running& child = running.at(watch.fd);
            char buffer[4096];
            const ssize_t n = ::read(watch.fd, buffer, sizeof buffer);
            if (n > 0) {
                child.received.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            ::close(watch.fd);
            // Moved out first because erase destroys the entry that child refers to. It must leave
            // the map before finishJob reaps it, or stopAll would signal a process id that is no
            // longer ours.
            Running finished = std::move(child);
            running.erase(watch.fd);
            if (!finishJob(finished, answers, error)) {
                stopAll(running);
                return std::nullopt;
            }
            ++done;
            if (progress) {
                progress(done, count);
            }
        }
    }
    return answers;
}

} // namespace odds
