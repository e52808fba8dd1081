#pragma once
// Jobs run in child processes: the game keeps process-wide state, so each job gets a process of
// its own, forked from one that never ran the game, and starts from the same state whichever
// worker takes it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace odds {

// What a job answers: its text, or nothing with `error` set.
using Job = std::function<std::optional<std::string>(std::size_t index, std::string& error)>;
// Called in the parent after each job ends, with the count of jobs ended so far.
using Progress = std::function<void(std::size_t done, std::size_t count)>;

// Runs jobs 0 .. count - 1, at most `workers` at a time, and returns their answers in job order;
// nothing, with `error`, when a job failed or its process died.
std::optional<std::vector<std::string>> runInChildProcesses(std::size_t count, int workers,
                                                            const Job& job, std::string& error,
                                                            const Progress& progress = {});

} // namespace odds
