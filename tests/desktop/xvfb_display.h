#pragma once
// A virtual X display for one test: Xvfb on a display number it picks itself (free at the time),
// listening on no TCP port. The test's process uses it through DISPLAY while it lives.
#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop_test {

class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    static bool installed();
    bool ok() const { return !display_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; } // ":N"

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

// Keeps every shared library now loaded in memory until the process ends. The X and GL
// libraries SDL loads are unloaded again when its video ends; the leak checker could then no
// longer name them, and their allocations at exit would look like ours.
void pinLoadedLibraries();

// Runs a program with arguments and waits for it; its exit status, or -1 when it did not start.
int runProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace desktop_test
