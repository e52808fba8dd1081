#pragma once
// The host side of the app: the activity that owns the ad SDKs, the connectivity test, the
// notices and the exit dialog. The game calls its static methods by class path, name and
// signature; every backend (scripted runner, desktop, JNI) is a thin layer over this interface.
#include <string_view>

// The two method signatures the game uses, written as the host's method descriptors.
inline constexpr std::string_view kBoolMethodSignature = "()Z";
inline constexpr std::string_view kVoidMethodSignature = "()V";

struct HostCallResult {
    bool found = false; // false: the host has no such method, and the call was skipped
    bool value = false; // the answer of a "()Z" method; false for "()V" and for missing methods
};

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls the static method `method` of the class at `classPath`. Runs on the game thread.
    virtual HostCallResult callStatic(std::string_view classPath, std::string_view method,
                                      std::string_view signature) = 0;
};
