#pragma once
// The host activity reached through JNI: static methods of a class found by its path, called
// with a JNIEnv of the calling thread. Classes and method ids are looked up once and kept; a
// method the class lacks is skipped, and a method that throws answers false for that call (the
// exception is cleared and logged the first time that method throws).
#include <jni.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bridge/host_bridge.h"

namespace platform::jni {

class JniHost final : public HostBridge {
public:
    JniHost() = default;
    ~JniHost() override; // drops the class references it holds
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Finds the class now, with the class loader of the Java code that called into the library
    // (a later call from a thread with no Java caller would search only the system loader).
    // False when there is no such class.
    bool prepareClass(std::string_view classPath);

    // Game thread. Records the call in the engine's activity log, as every host does.
    HostCallResult callStatic(std::string_view classPath, std::string_view method,
                              std::string_view signature) override;

private:
    jclass classAt(JNIEnv& env, std::string_view classPath);
    jmethodID methodOf(JNIEnv& env, jclass owner, std::string_view classPath,
                       std::string_view method, std::string_view signature);
    HostCallResult invoke(JNIEnv& env, jclass owner, jmethodID id, std::string_view method,
                          std::string_view signature);

    std::map<std::string, jclass, std::less<>> classes_;    // global references; null: none
    std::map<std::string, jmethodID, std::less<>> methods_; // null: the class has no such method
    std::set<std::string, std::less<>> reportedThrowers_;
};

} // namespace platform::jni
