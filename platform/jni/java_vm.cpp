/*
 * Holds the process's JVM pointer and finds a JNIEnv for the calling thread. A thread unknown to
 * the JVM is attached through a thread-local object whose destructor detaches it, so the
 * attachment lasts as long as the thread; later calls then succeed at GetEnv and do not attach
 * again.
 */
#include "platform/jni/java_vm.h"

#include <atomic>

#include "engine/system/log.h"

namespace platform::jni {
namespace {

std::atomic<JavaVM*> currentVm{nullptr};

// Detaches the thread it belongs to when the thread ends, if this library attached it.
class AttachedThread {
public:
    JNIEnv* attach(JavaVM& vm) {
        JNIEnv* env = nullptr;
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("roulette game"), nullptr};
        if (vm.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return nullptr;
        }
        // Set only after a successful attach, so the destructor leaves alone threads that Java
        // itself created or that other code attached.
        vm_ = &vm;
        return env;
    }
    ~AttachedThread() {
        if (vm_ != nullptr) {
            vm_->DetachCurrentThread();
        }
    }

private:
    JavaVM* vm_ = nullptr;
};

thread_local AttachedThread attachedThread;

} // namespace

void setJavaVm(JavaVM* vm) {
    currentVm.store(vm);
}

JavaVM* javaVm() {
    return currentVm.load();
}

JNIEnv* envForThisThread() {
    JavaVM* vm = javaVm();
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    // Attaching cures only the detached state; another error, such as an unsupported version,
    // would remain.
    if (status != JNI_EDETACHED) {
        engine::logWarning("the JVM does not offer JNI 1.6 to this thread");
        return nullptr;
    }
    env = attachedThread.attach(*vm);
    if (env == nullptr) {
        engine::logWarning("this thread could not be attached to the JVM");
    }
    return env;
}

} // namespace platform::jni
