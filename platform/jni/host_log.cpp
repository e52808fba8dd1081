/*
 * Hands engine log lines to a static Java method of the host. The constructor resolves class and
 * method once and installs a listener that shares ownership of them; the destructor removes the
 * listener, and the class reference goes with the last owner. Forwarding uses the logging thread's
 * own JNIEnv and ends after the first throw.
 */
#include "platform/jni/host_log.h"

#include <string>

#include "platform/jni/java_exception.h"
#include "platform/jni/java_strings.h"
#include "platform/jni/java_vm.h"

namespace platform::jni {
namespace {

constexpr jint kLocalFrame = 4;
constexpr const char* kMethod = "gameLog";
constexpr const char* kSignature = "(ILjava/lang/String;)V";

} // namespace

HostLog::HostLog(std::string_view hostClassPath) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr) {
        return;
    }
    const std::string path(hostClassPath);
    withLocalFrame(*env, kLocalFrame, [&] {
        jclass local = env->FindClass(path.c_str());
        if (local == nullptr) {
            takePendingException(*env); // the host's class is reported where the game needs it
            return;
        }
        jmethodID id = env->GetStaticMethodID(local, kMethod, kSignature);
        if (id == nullptr) {
            takePendingException(*env); // the method is optional
            return;
        }
        auto target = std::make_shared<Target>();
        // The local reference from FindClass dies with the frame; the global one keeps the class
        // loaded, and so the method ID valid.
        target->owner = static_cast<jclass>(env->NewGlobalRef(local));
        target->method = id;
        if (target->owner != nullptr) {
            target_ = std::move(target);
        }
    });
    if (target_) {
        engine::setLogListener([target = target_](engine::LogLevel level, std::string_view line) {
            target->forward(level, line);
        });
    }
}

HostLog::~HostLog() {
    if (target_) {
        engine::setLogListener({});
    }
}

HostLog::Target::~Target() {
    // The last owner may let go on another thread than the constructor's, so the JNIEnv is fetched
    // here.
    if (JNIEnv* env = envForThisThread(); env != nullptr && owner != nullptr) {
        env->DeleteGlobalRef(owner);
    }
}

// On the thread that logged: the game thread, the HTTP worker, a host's own thread.
void HostLog::Target::forward(engine::LogLevel level, std::string_view line) {
    if (threw.load()) {
        return;
    }
    JNIEnv* env = envForThisThread();
    if (env == nullptr) {
        return;
    }
    withLocalFrame(*env, kLocalFrame, [&] {
        jvalue arguments[2];
        arguments[0].i = static_cast<jint>(level);
        arguments[1].l = makeJavaString(*env, line);
        if (arguments[1].l == nullptr) {
            return;
        }
        env->CallStaticVoidMethodA(owner, method, arguments);
        // The flag is set before the warning is logged: if that line comes back through the
        // listener, forward returns at its first check instead of calling the throwing method
        // again.
        if (const auto thrown = takePendingException(*env); thrown && !threw.exchange(true)) {
            engine::logWarning("host method %s threw %s; no more log lines go to it", kMethod,
                               thrown->c_str());
        }
    });
}

} // namespace platform::jni
