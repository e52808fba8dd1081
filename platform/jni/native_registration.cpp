#include "platform/jni/native_registration.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bridge/game_settings.h"
#include "engine/system/log.h"
#include "platform/jni/host_natives.h"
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

// The ad activity takes all thirteen entries, the main activity only the two marked Both.
bool declaredBy(const NativeMethod& method, bool mainActivity, bool adActivity) {
    return adActivity || (mainActivity && method.declarer == Declarer::Both);
}

// A class the host lacks is reported once in the process, however often the library binds: at
// each load of the library, each load of settings and each game.
void reportMissingClass(const std::string& classPath) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(classPath).second) {
        engine::logWarning("host class %s not found; none of its native methods is bound",
                           classPath.c_str());
    }
}

// What one class of the host declares of the library's native methods.
struct Roles {
    bool mainActivity = false;
    bool adActivity = false;
    bool nativeClass = false;
};

bool bindOne(JNIEnv& env, jclass owner, const char* name, const char* descriptor, void* function) {
    const JNINativeMethod entry{const_cast<char*>(name), const_cast<char*>(descriptor), function};
    if (env.RegisterNatives(owner, &entry, 1) == JNI_OK) {
        return true;
    }
    takePendingException(env); // the host does not declare this one
    return false;
}

int registerOn(JNIEnv& env, const std::string& classPath, Roles roles) {
    return withLocalFrame(env, 4, [&] {
        jclass owner = env.FindClass(classPath.c_str());
        if (owner == nullptr) {
            takePendingException(env);
            reportMissingClass(classPath);
            return 0;
        }
        int bound = 0;
        for (const auto& method : kNativeMethods) {
            if (declaredBy(method, roles.mainActivity, roles.adActivity)) {
                bound += bindOne(env, owner, method.name, method.signature, method.function);
            }
        }
        if (roles.nativeClass) {
            for (const auto& method : hostNatives()) {
                bound += bindOne(env, owner, method.name, method.descriptor, method.function);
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
    // One class may play several roles; each is bound once with all of its roles' methods.
    std::map<std::string, Roles> classes;
    classes[settings.hostAdClass].adActivity = true;
    classes[settings.hostMainClass].mainActivity = true;
    classes[settings.hostNativeClass].nativeClass = true;
    int bound = 0;
    for (const auto& [classPath, roles] : classes) {
        bound += registerOn(*env, classPath, roles);
    }
    return bound;
}

} // namespace platform::jni
