#pragma once
// Calls into Java from the test's main thread. A Java exception fails the test with its text and
// is cleared; no call leaves one pending.
#include <jni.h>

#include <string>
#include <string_view>

namespace jnitest {

// A Java string (a local reference deleted with the object), made from UTF-16 units so that a
// test can also build strings no UTF-8 text can hold (lone surrogates).
class JavaString {
public:
    explicit JavaString(std::string_view utf8);
    explicit JavaString(std::u16string_view units);
    ~JavaString();
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    jstring get() const { return string_; }

private:
    jstring string_;
};

// The class at `classPath` (a global reference kept for the process).
jclass javaClass(const char* classPath);

// The text of a Java string as the JVM's modified UTF-8 (local reference deleted); "<null>" for
// null. Enough for ASCII; unitsOf gives the exact UTF-16 units.
std::string textOf(jstring text);
std::u16string unitsOf(jstring text);

// Fails the current test when an exception is pending; clears it.
void expectNoException(const char* what);

template <class... Args>
void callStaticVoid(const char* classPath, const char* method, const char* signature, Args... args);
template <class... Args>
bool callStaticBool(const char* classPath, const char* method, const char* signature, Args... args);
template <class... Args>
jlong callStaticLong(const char* classPath, const char* method, const char* signature,
                     Args... args);
template <class... Args>
std::u16string callStaticUnits(const char* classPath, const char* method, const char* signature,
                               Args... args);
template <class... Args>
std::string callStaticString(const char* classPath, const char* method, const char* signature,
                             Args... args);

} // namespace jnitest

#include "java_calls_inl.h"
