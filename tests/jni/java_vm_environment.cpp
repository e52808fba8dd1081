#include "java_vm_environment.h"

#include <filesystem>
#include <string>
#include <vector>

#include "java_calls.h"

namespace jnitest {
namespace {

JavaVM* testVm = nullptr;
JNIEnv* testEnv = nullptr;

} // namespace

void JavaVmEnvironment::SetUp() {
    std::vector<std::string> options = {
        std::string("-Djava.class.path=") + ROULETTE_JNI_TEST_CLASSES,
        // Where System.loadLibrary("roulette") finds the library, as an app's lib folder.
        "-Djava.library.path=" + std::filesystem::path(ROULETTE_JNI_LIBRARY).parent_path().string(),
        // The JVM checks every JNI call the library makes and reports misuse (pending
        // exceptions ignored, bad references, malformed strings).
        "-Xcheck:jni",
        // A small heap and one collector thread: the test needs little and starts quickly.
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
    };
    std::vector<JavaVMOption> vmOptions;
    for (auto& option : options) {
        vmOptions.push_back({option.data(), nullptr});
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    ASSERT_EQ(JNI_CreateJavaVM(&testVm, reinterpret_cast<void**>(&testEnv), &args), JNI_OK);
    // As a host activity does it: the library is loaded from a host class, which runs its
    // JNI_OnLoad and lets the JVM find its native methods for that class loader.
    callStaticVoid("roulette/test/HostScript", "load", "(Ljava/lang/String;)V",
                   JavaString(ROULETTE_JNI_LIBRARY).get());
}

JNIEnv& mainEnv() {
    return *testEnv;
}

} // namespace jnitest
