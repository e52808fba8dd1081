/*
 * Drives the Java class HostScript through its static methods: text arguments become Java strings
 * that live for one call, and lists come back as one joined string that is split here. A test
 * first sets answers and follow-up calls, then runs the game, then reads what was recorded. Native
 * calls started on new threads finish at an unknown moment, so joinThreads must come before checks
 * that depend on them. All of it uses the main thread's JNIEnv and must be called on that thread.
 */
#include "host_script.h"

#include <sstream>

#include "java_calls.h"
#include "java_vm_environment.h"

namespace jnitest::host {
namespace {

constexpr const char* kScript = "roulette/test/HostScript";

// An empty string gives an empty list, which is how "no calls" comes back. "a,,b" gives three
// parts with an empty middle one, while a trailing separator adds no part.
std::vector<std::string> split(const std::string& joined, char separator = ',') {
    std::vector<std::string> parts;
    std::stringstream in(joined);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

} // namespace

void reset() {
    callStaticVoid(kScript, "reset", "()V");
}

void answer(const char* method, const char* how) {
    // The JavaString temporaries last until the end of the full statement, so their references
    // stay valid throughout the Java call.
    callStaticVoid(kScript, "answer", "(Ljava/lang/String;Ljava/lang/String;)V",
                   JavaString(method).get(), JavaString(how).get());
}

void followWith(const char* method, const char* classPath, const char* nativeName,
                bool onNewThread) {
    callStaticVoid(kScript, "followWith",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                   JavaString(method).get(), JavaString(classPath).get(),
                   JavaString(nativeName).get(), static_cast<jboolean>(onNewThread));
}

std::vector<std::string> sounds() {
    // Sound requests are joined with a bar, so a comma inside one would not split it.
    return split(callStaticString(kScript, "sounds", "()Ljava/lang/String;"), '|');
}

void keepCalls(bool keep) {
    callStaticVoid(kScript, "keepCalls", "(Z)V", static_cast<jboolean>(keep));
}

std::vector<std::string> calls() {
    return split(callStaticString(kScript, "calls", "()Ljava/lang/String;"));
}

std::vector<std::string> results() {
    return split(callStaticString(kScript, "results", "()Ljava/lang/String;"));
}

bool lastCallerAlive() {
    return callStaticBool(kScript, "lastCallerAlive", "()Z");
}

std::string lastCallerName() {
    return callStaticString(kScript, "lastCallerName", "()Ljava/lang/String;");
}

void callNative(const char* classPath, const char* nativeName) {
    // Calls the native method directly through JNI, so it must be static, take nothing and return
    // nothing.
    callStaticVoid(classPath, nativeName, "()V");
}

void callNativeOnNewThread(const char* classPath, const char* nativeName) {
    // The null fills the Object parameter that the signature names; leaving it out would make the
    // JVM read an argument that was never passed.
    callStaticVoid(kScript, "callOnNewThread",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)V",
                   JavaString(classPath).get(), JavaString(nativeName).get(), nullptr);
}

void callNativeOnNewThread(const char* classPath, const char* nativeName, float argument) {
    callStaticVoid(kScript, "callOnNewThreadWithFloat", "(Ljava/lang/String;Ljava/lang/String;F)V",
                   JavaString(classPath).get(), JavaString(nativeName).get(),
                   static_cast<jdouble>(argument));
}

void callNativeOnNewThread(const char* classPath, const char* nativeName,
                           const std::string& argument) {
    callStaticVoid(kScript, "callOnNewThreadWithString",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   JavaString(classPath).get(), JavaString(nativeName).get(),
                   JavaString(argument).get());
}

void storm(const char* classPath, const std::vector<std::string>& nativeNames, int threads,
           int rounds) {
    JNIEnv& env = mainEnv();
    jobjectArray names = env.NewObjectArray(static_cast<jsize>(nativeNames.size()),
                                            javaClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < nativeNames.size(); ++i) {
        // The array keeps its own reference to the string, so the local one can go at the end of
        // this statement and none pile up, however many names there are.
        env.SetObjectArrayElement(names, static_cast<jsize>(i), JavaString(nativeNames[i]).get());
    }
    callStaticVoid(kScript, "storm", "(Ljava/lang/String;[Ljava/lang/String;II)V",
                   JavaString(classPath).get(), names, static_cast<jint>(threads),
                   static_cast<jint>(rounds));
    env.DeleteLocalRef(names);
}

void joinThreads() {
    callStaticVoid(kScript, "joinThreads", "()V");
}

} // namespace jnitest::host
