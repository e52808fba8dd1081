#pragma once
// The Java virtual machine that loaded the library, and a JNIEnv for whichever thread needs one.
#include <jni.h>

namespace platform::jni {

// Set by JNI_OnLoad (or by a host that embeds the library without System.load).
void setJavaVm(JavaVM* vm);
JavaVM* javaVm(); // null until set

// The JNIEnv of the calling thread. A thread the JVM does not know yet is attached (as a daemon,
// so that it never holds the JVM's shutdown up) and is detached again when it ends. Null when no
// JVM is set or the thread cannot be attached.
JNIEnv* envForThisThread();

// Runs `body` inside a local reference frame, so that a game thread that never returns to Java
// does not pile up local references.
template <class Body> auto withLocalFrame(JNIEnv& env, jint capacity, Body&& body) {
    const bool framed = env.PushLocalFrame(capacity) == JNI_OK;
    if (!framed) {
        env.ExceptionClear(); // OutOfMemoryError: go on with the caller's frame
    }
    struct Pop {
        JNIEnv& env;
        bool framed;
        ~Pop() {
            if (framed) {
                env.PopLocalFrame(nullptr);
            }
        }
    } pop{env, framed};
    return body();
}

} // namespace platform::jni
