/*
 * Calls static Java methods for the tests. Each template finds the class with javaClass, resolves
 * the method with staticMethod, makes the call only when the ID is non-null, and passes through
 * expectNoException before handing back a value. The arguments go unconverted into JNI's C
 * variadic functions, so their C++ types must match the signature text: a J parameter needs a
 * jlong, not an int.
 */
#pragma once
#include <gtest/gtest.h>

#include "java_vm_environment.h"

namespace jnitest {

jmethodID staticMethod(jclass owner, const char* method, const char* signature);

template <class... Args>
void callStaticVoid(const char* classPath, const char* method, const char* signature,
                    Args... args) {
    jclass owner = javaClass(classPath);
    if (jmethodID id = staticMethod(owner, method, signature)) {
        mainEnv().CallStaticVoidMethod(owner, id, args...);
    }
    expectNoException(method);
}

template <class... Args>
bool callStaticBool(const char* classPath, const char* method, const char* signature,
                    Args... args) {
    jclass owner = javaClass(classPath);
    // Returned when no method is found, so only the failure raised by expectNoException tells that
    // case from a real false.
    bool result = false;
    if (jmethodID id = staticMethod(owner, method, signature)) {
        result = mainEnv().CallStaticBooleanMethod(owner, id, args...) == JNI_TRUE;
    }
    expectNoException(method);
    return result;
}

template <class... Args>
jlong callStaticLong(const char* classPath, const char* method, const char* signature,
                     Args... args) {
    jclass owner = javaClass(classPath);
    jlong result = 0;
    if (jmethodID id = staticMethod(owner, method, signature)) {
        result = mainEnv().CallStaticLongMethod(owner, id, args...);
    }
    expectNoException(method);
    return result;
}

template <class... Args>
std::string callStaticString(const char* classPath, const char* method, const char* signature,
                             Args... args) {
    jclass owner = javaClass(classPath);
    jobject result = nullptr;
    if (jmethodID id = staticMethod(owner, method, signature)) {
        result = mainEnv().CallStaticObjectMethod(owner, id, args...);
    }
    // Runs before textOf because JNI forbids most calls, string access included, while an
    // exception is pending.
    expectNoException(method);
    return textOf(static_cast<jstring>(result));
}

} // namespace jnitest

namespace jnitest {

template <class... Args>
std::u16string callStaticUnits(const char* classPath, const char* method, const char* signature,
                               Args... args) {
    jclass owner = javaClass(classPath);
    jobject result = nullptr;
    if (jmethodID id = staticMethod(owner, method, signature)) {
        result = mainEnv().CallStaticObjectMethod(owner, id, args...);
    }
    expectNoException(method);
    // The cast is unchecked, so the signature must name a method that returns a String.
    return unitsOf(static_cast<jstring>(result));
}

} // namespace jnitest
