#include "platform/jni/native_registration.h"

#include <string>

#include "bridge/game_settings.h"
#include "engine/system/log.h"
#include "platform/jni/java_exception.h"
#include "platform/jni/java_vm.h"
#include "platform/jni/native_methods.h"
#include "platform/jni/native_shapes.h"

namespace platform::jni {
namespace {

enum class Declarer { AdActivity, Both }; // the list's names

struct NativeMethod {
    const char* name;
    const char* signature;
    void* function;
    Declarer declarer;
};

template <class Function> void* address(Function* function) {
    return reinterpret_cast<void*>(function);
}

const NativeMethod kNativeMethods[] = {
#define ROULETTE_REGISTRATION(name, shape, declarer, handler)                                      \
    {#name, ROULETTE_SHAPE_DESCRIPTOR_##shape, address(natives::name), Declarer::declarer},
    ROULETTE_NATIVE_CALLBACKS(ROULETTE_REGISTRATION)
#undef ROULETTE_REGISTRATION
};

bool declaredBy(const NativeMethod& method, bool mainActivity, bool adActivity) {
    return adActivity || (mainActivity && method.declarer == Declarer::Both);
}

int registerOn(JNIEnv& env, const std::string& classPath, bool mainActivity, bool adActivity) {
    return withLocalFrame(env, 4, [&] {
        jclass owner = env.FindClass(classPath.c_str());
        if (owner == nullptr) {
            takePendingException(env);
            engine::logWarning("host class %s not found; none of its native methods is bound",
                               classPath.c_str());
            return 0;
        }
        int bound = 0;
        for (const auto& method : kNativeMethods) {
            if (!declaredBy(method, mainActivity, adActivity)) {
                continue;
            }
            const JNINativeMethod entry{const_cast<char*>(method.name),
                                        const_cast<char*>(method.signature), method.function};
            if (env.RegisterNatives(owner, &entry, 1) == JNI_OK) {
                ++bound;
            } else {
                takePendingException(env); // the host does not declare this one
            }
        }
        return bound;
    });
}

} // namespace

int registerNativesFor(const GameSettings& settings) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr) {
        return 0;
    }
    const bool oneClass = settings.hostMainClass == settings.hostAdClass;
    int bound = registerOn(*env, settings.hostAdClass, oneClass, true);
    if (!oneClass) {
        bound += registerOn(*env, settings.hostMainClass, true, false);
    }
    return bound;
}

} // namespace platform::jni
