#pragma once
// The JVM of the test binary. A process holds at most one JVM for its whole life, so the binary
// starts one before the first test, loads the game library into it the way a host activity does
// (System.load from a host class) and keeps both until the process ends.
#include <jni.h>

#include <gtest/gtest.h>

namespace jnitest {

class JavaVmEnvironment final : public testing::Environment {
public:
    void SetUp() override;
};

// The JNIEnv of the test's main thread, which created the JVM.
JNIEnv& mainEnv();

} // namespace jnitest
