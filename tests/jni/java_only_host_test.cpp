// A host written in Java alone (tests/jni/java/roulette/test/JavaOnlyHost.java, over the
// GameDriver and RouletteNative that docs/android.md gives an app) plays the game through the
// library's static natives: launch, the lobby, a round, pause and resume on a new surface, the
// end, and a second game in the same process.
#include <gtest/gtest.h>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"

#ifdef ROULETTE_JNI_TEST_EGL
#include "platform/gles/offscreen/egl_pbuffer.h"
#endif

namespace jnitest {
namespace {

#ifdef ROULETTE_JNI_TEST_EGL

jlong JNICALL openSurface(JNIEnv*, jclass) {
    std::string error;
    auto pbuffer = gles::EglPbuffer::open(64, 64, error);
    // Ownership leaves C++ here: the Java side keeps the raw pointer as a long until it hands it
    // to closeSurface. An empty pointer becomes 0.
    return static_cast<jlong>(reinterpret_cast<intptr_t>(pbuffer.release()));
}

void JNICALL closeSurface(JNIEnv*, jclass, jlong surface) {
    // Takes back the pointer openSurface released, so each handle may be closed once. Deleting
    // null does nothing, so 0 is accepted.
    delete reinterpret_cast<gles::EglPbuffer*>(static_cast<intptr_t>(surface));
}

void bindTestSurface() {
    static bool bound = false;
    if (bound) {
        return;
    }
    JNINativeMethod methods[] = {
        {const_cast<char*>("open"), const_cast<char*>("()J"), reinterpret_cast<void*>(openSurface)},
        {const_cast<char*>("close"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(closeSurface)},
    };
    // A failed ASSERT leaves only this helper, not the test that called it; bound then stays false
    // and the next call registers again.
    ASSERT_EQ(mainEnv().RegisterNatives(javaClass("roulette/test/TestSurface"), methods, 2),
              JNI_OK);
    bound = true;
}

TEST(JavaOnlyHost, PlaysTwoGamesThroughTheStaticNativesAlone) {
    bindTestSurface();
    TempDir data;
    const std::string settings = R"({"hostNativeClass": "com/example/roulette/RouletteNative"})";
    // The Java side reports by text: an empty string means that both games went through, anything
    // else is shown as the failure. The JavaString temporaries live until the end of this
    // statement, so their references outlast the call.
    const std::u16string failure = callStaticUnits(
        "roulette/test/JavaOnlyHost", "play",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        JavaString(settings).get(), JavaString(ROULETTE_JNI_TEST_ASSETS).get(),
        JavaString(data.path().string()).get());
    EXPECT_EQ(failure, u"");
    roulette_load_settings(nullptr);
}

#endif

TEST(JavaOnlyHost, AStrayHandleOrNoGameIsRefused) {
    const char* native = "com/example/roulette/RouletteNative";
    // The braces fix each argument's JNI type, since the variadic call would not widen a plain int
    // to the long that J reads.
    callStaticVoid(native, "drawFrame", "(JJ)V", jlong{12345}, jlong{0});
    callStaticVoid(native, "touch", "(JIIFF)V", jlong{0}, jint{0}, jint{0}, jfloat{1}, jfloat{1});
    callStaticVoid(native, "destroy", "(J)V", jlong{-1});
    // The refused dump comes back as a Java null, which textOf turns into this marker.
    EXPECT_EQ(callStaticString(native, "dump", "(JLjava/lang/String;)Ljava/lang/String;",
                               jlong{12345}, JavaString("globals").get()),
              "<null>");
    TempDir data;
    EXPECT_EQ((callStaticLong(native, "create",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)J",
                              nullptr, JavaString("/no/such/folder").get(),
                              JavaString(data.path().string()).get(), jint{640}, jint{1136})),
              0)
        << "no asset pack";
}

} // namespace
} // namespace jnitest
