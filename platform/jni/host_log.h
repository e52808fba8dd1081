#pragma once
// The game's log lines, also handed to the host when its main class has the optional static
// method `gameLog(int level, String line)` (level: 0 error, 1 warning, 2 info, 3 debug), so that
// an app can show them or send them on. A class without the method gets none, and no line says
// so; a method that throws is called no more, and that is said once.
#include <jni.h>

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/system/log.h"

namespace platform::jni {

class HostLog {
public:
    // Looks the method up on `hostClassPath` now, with the class loader of the Java code that
    // called into the library, and listens to the log while it lives.
    explicit HostLog(std::string_view hostClassPath);
    ~HostLog(); // stops listening
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;

    bool listening() const { return target_ != nullptr; }

private:
    // The method, shared with the listener: a line still being handed over on another thread
    // keeps it (and its class reference) until that line is done.
    struct Target {
        jclass owner = nullptr; // a global reference
        jmethodID method = nullptr;
        std::atomic<bool> threw{false};
        ~Target();
        void forward(engine::LogLevel level, std::string_view line);
    };

    std::shared_ptr<Target> target_;
};

} // namespace platform::jni
