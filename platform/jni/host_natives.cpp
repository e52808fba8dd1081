/*
 * Turns calls of static Java methods into calls of the C entry. Handles travel as a jlong and are
 * cast back without a check, while strings are first copied into UTF-8 and length-checked. The
 * functions that read strings run inside a guard that logs C++ exceptions, and then return the
 * value set beforehand; the others forward directly. A table at the end pairs each function with
 * its Java name and descriptor for whoever registers them.
 */
#include "platform/jni/host_natives.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "engine/system/log.h"
#include "platform/jni/java_strings.h"
#include "platform/jni/roulette_library.h"

namespace platform::jni {
namespace {

// The settings are at most 64 KiB of JSON; a folder's path is at most PATH_MAX.
constexpr std::size_t kMaxSettingsChars = 64 * 1024;
constexpr std::size_t kMaxPathChars = 4096;

// Going through intptr_t matches the pointer's width where it is narrower than a jlong. A handle
// of 0 becomes a null pointer, which is passed on as it is.
RouletteGame* gameOf(jlong handle) {
    return reinterpret_cast<RouletteGame*>(static_cast<intptr_t>(handle));
}

jlong handleOf(RouletteGame* game) {
    return static_cast<jlong>(reinterpret_cast<intptr_t>(game));
}

// A null string is "none"; a string that cannot be read is logged and refused.
bool readOptional(JNIEnv& env, jstring text, std::size_t maxChars, const char* what,
                  std::optional<std::string>& out) {
    if (text == nullptr) {
        out.reset();
        return true;
    }
    // False means refused, while true with an empty `out` means the host passed null, so callers
    // have to look at both.
    out = readJavaString(env, text, maxChars);
    if (!out) {
        engine::logWarning("RouletteNative: the %s is no well-formed text of at most %zu "
                           "characters; refused",
                           what, maxChars);
        return false;
    }
    return true;
}

// A C++ exception must not unwind into the JVM's frames, so it ends here. The caller's result
// variable keeps its initial value (0 or null), which is what Java then sees.
template <class Body> void guarded(const char* name, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        engine::logWarning("RouletteNative.%s failed: %s", name, failure.what());
    } catch (...) {
        engine::logWarning("RouletteNative.%s failed", name);
    }
}

void JNICALL loadSettings(JNIEnv* env, jclass, jstring settingsJson) {
    guarded("loadSettings", [&] {
        std::optional<std::string> settings;
        if (readOptional(*env, settingsJson, kMaxSettingsChars, "settings JSON", settings)) {
            roulette_load_settings(settings ? settings->c_str() : nullptr);
        }
    });
}

jlong JNICALL create(JNIEnv* env, jclass, jstring settingsJson, jstring assetDir, jstring dataDir,
                     jint width, jint height) {
    jlong made = 0;
    guarded("create", [&] {
        // These strings own the text that `launch` points into, so they have to outlive the
        // roulette_create call. The first refused string ends the call, and Java gets 0.
        std::optional<std::string> settings, assets, data;
        if (!readOptional(*env, settingsJson, kMaxSettingsChars, "settings JSON", settings) ||
            !readOptional(*env, assetDir, kMaxPathChars, "asset folder", assets) ||
            !readOptional(*env, dataDir, kMaxPathChars, "data folder", data)) {
            return;
        }
        RouletteLaunch launch{};
        launch.windowWidth = width;
        launch.windowHeight = height;
        // Null stays distinct from an empty string: a folder the host left out reaches the C entry
        // as nullptr, an empty one as "".
        launch.assetDir = assets ? assets->c_str() : nullptr;
        launch.dataDir = data ? data->c_str() : nullptr;
        launch.settingsJson = settings ? settings->c_str() : nullptr;
        made = handleOf(roulette_create(&launch));
    });
    return made;
}

void JNICALL surfaceCreated(JNIEnv*, jclass, jlong game) {
    roulette_surface_created(gameOf(game));
}

void JNICALL surfaceChanged(JNIEnv*, jclass, jlong game, jint width, jint height) {
    roulette_surface_changed(gameOf(game), width, height);
}

void JNICALL drawFrame(JNIEnv*, jclass, jlong game, jlong frameTimeNanos) {
    roulette_step_frame_at(gameOf(game), frameTimeNanos);
}

void JNICALL touch(JNIEnv*, jclass, jlong game, jint phase, jint pointerId, jfloat x, jfloat y) {
    roulette_touch(gameOf(game), phase, pointerId, x, y);
}

void JNICALL backKey(JNIEnv*, jclass, jlong game) {
    roulette_back_key(gameOf(game));
}

void JNICALL pause(JNIEnv*, jclass, jlong game) {
    roulette_pause(gameOf(game));
}

void JNICALL resume(JNIEnv*, jclass, jlong game) {
    roulette_resume(gameOf(game));
}

void JNICALL destroy(JNIEnv*, jclass, jlong game) {
    roulette_destroy(gameOf(game));
}

// Returns null when the name is null, longer than 64 UTF-16 units or malformed, when there is no
// dump text, or when the Java string cannot be made.
jstring JNICALL dump(JNIEnv* env, jclass, jlong game, jstring what) {
    jstring answer = nullptr;
    guarded("dump", [&] {
        std::optional<std::string> name;
        if (!readOptional(*env, what, 64, "dump's name", name) || !name) {
            return;
        }
        char* text = roulette_dump(gameOf(game), name->c_str());
        if (text != nullptr) {
            answer = makeJavaString(*env, text);
            // The C entry's text belongs to the caller; it is given back once the Java string
            // holds its own copy.
            roulette_release_text(text);
        }
    });
    return answer;
}

template <class Function> void* address(Function* function) {
    return reinterpret_cast<void*>(function);
}

// Each descriptor must agree with its function's parameters after JNIEnv* and jclass, because
// address() erases the type and the compiler cannot compare them. For touch, (JIIFF)V stands for
// the game handle, phase, pointer id, x and y, with no result.
const HostNative kHostNatives[] = {
    {"loadSettings", "(Ljava/lang/String;)V", address(loadSettings)},
    {"create", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)J", address(create)},
    {"surfaceCreated", "(J)V", address(surfaceCreated)},
    {"surfaceChanged", "(JII)V", address(surfaceChanged)},
    {"drawFrame", "(JJ)V", address(drawFrame)},
    {"touch", "(JIIFF)V", address(touch)},
    {"backKey", "(J)V", address(backKey)},
    {"pause", "(J)V", address(pause)},
    {"resume", "(J)V", address(resume)},
    {"destroy", "(J)V", address(destroy)},
    {"dump", "(JLjava/lang/String;)Ljava/lang/String;", address(dump)},
};

} // namespace

// The span views a table of static storage duration, so it stays valid while the library is
// loaded.
std::span<const HostNative> hostNatives() {
    return kHostNatives;
}

} // namespace platform::jni
