// What a phone's lifecycle asks of the library beyond the frames: the music stops as the activity
// leaves, only the surface's thread takes the game, a game without its assets is refused, the
// host's classes answer from the moment its settings are loaded, and a fault is said once.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"
#include "surface_thread.h"

// Declared here so that a test can call the library's load entry point itself; otherwise the JVM
// calls it when it loads the library.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace jnitest {
namespace {

// The search resumes one character past each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Counts newline characters, so a last line without its newline adds nothing; a count of 1 means
// one finished line.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(PhoneLifecycle, APauseFromTheUiThreadStopsTheMusicAtOnce) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    ASSERT_TRUE(contains(host::sounds(), "playMusic bg_sound.mp3 loop"));
    // The join makes the pause return before the checks below, so what they see was done inside
    // that call and not by a later frame.
    std::thread([&] { roulette_pause(game.handle()); }).join(); // the UI thread
    EXPECT_TRUE(contains(host::sounds(), "pauseMusic"))
        << "before the game thread's next call, which a paused view does not make";
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.1}, {"effects", 0.5}}))
        << "the rest of the pause waits for the game thread";
    // One frame is enough for the game thread to pick up the pause: music goes from 0.1 to 0.0 and
    // effects from 0.5 to 0.001.
    game.frames(1);
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}));
    roulette_resume(game.handle());
    const auto sounds = host::sounds();
    // The second search starts at the pause, so a resume recorded earlier does not count. Without
    // a pause both searches end at sounds.end() and the check fails.
    const auto paused = std::find(sounds.begin(), sounds.end(), "pauseMusic");
    EXPECT_NE(std::find(paused, sounds.end(), "resumeMusic"), sounds.end())
        << "paused, then resumed";
}

TEST(PhoneLifecycle, ASurfaceCallFromAThreadWithoutAContextIsRefused) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    testing::internal::CaptureStderr();
    std::thread([&] { roulette_surface_created(game.handle()); }).join(); // by mistake, the UI
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(log, "roulette_surface_created: no GL context is current"), 1u) << log;
    // The refused call must leave the game with the test's own thread, which steps it on to the
    // lobby here.
    game.frames(kFramesToLobby);
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen") << "the game thread kept its frames";
}

TEST(PhoneLifecycle, ASurfaceThreadWithItsContextTakesTheGame) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    // Declared after the game, so it is destroyed first: its thread has been joined before the
    // game goes away.
    SurfaceThread surface;
    // Claiming the surface and stepping the frames share one piece of work, hence one thread.
    // run() returns only when both are done, so the dump below does not overlap them.
    surface.run([&] {
        roulette_surface_created(game.handle());
        game.frames(kFramesToLobby);
    });
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen");
}

TEST(PhoneLifecycle, AGameWithoutItsAssetPackIsRefusedInOneLine) {
    TempDir data;
    TempDir empty;
    const std::string dataDir = data.path().string();
    const std::string missing = (empty.path() / "no such folder").string();
    const std::string emptyDir = empty.path().string();
    // Two ways to lack the assets: a folder that does not exist, and one that exists but holds
    // nothing.
    for (const std::string& assets : {missing, emptyDir}) {
        SCOPED_TRACE(assets);
        // The launch holds bare pointers into `assets` and `dataDir`, so both strings must outlive
        // the create call.
        const RouletteLaunch launch{640, 1136, assets.c_str(), dataDir.c_str(), nullptr, 1};
        testing::internal::CaptureStderr();
        RouletteGame* game = roulette_create(&launch);
        const std::string log = testing::internal::GetCapturedStderr();
        // Called before the checks, so a game created against expectation is still released;
        // afterwards the pointer is only compared with null.
        roulette_destroy(game);
        EXPECT_EQ(game, nullptr);
        EXPECT_EQ(lines(log), 1u) << log;
        EXPECT_NE(log.find(assets), std::string::npos) << "the line names the folder: " << log;
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db")) << "nothing was started";
}

TEST(PhoneLifecycle, TheHostsClassesAnswerOnceItsSettingsAreLoaded) {
    // No game is created in this test: loading the settings alone has to make the named class's
    // native methods answer.
    ASSERT_EQ(roulette_load_settings(R"({"hostAdClass": "org/example/earlyhost/EarlyAds",
                                         "adSdkKey": "early-key", "startAppId": "5"})"),
              1);
    EXPECT_EQ(
        callStaticString("org/example/earlyhost/EarlyAds", "initScaleVal", "()Ljava/lang/String;"),
        "early-key")
        << "asked in onCreate, before any game";
    EXPECT_EQ(
        callStaticString("org/example/earlyhost/EarlyAds", "initStartApp", "()Ljava/lang/String;"),
        "5");
    roulette_load_settings(nullptr);
}

TEST(PhoneLifecycle, AMissingHostClassIsReportedOnceHoweverOftenItIsBound) {
    const char* settings = R"({"hostMainClass": "org/example/nowhere/Missing"})";
    testing::internal::CaptureStderr();
    // Two loads and two JNI_OnLoad calls give four chances to report the class, and one line is
    // expected from them all.
    roulette_load_settings(settings);
    roulette_load_settings(settings);
    JavaVM* vm = nullptr;
    ASSERT_EQ(mainEnv().GetJavaVM(&vm), JNI_OK);
    JNI_OnLoad(vm, nullptr); // the library found a second time
    JNI_OnLoad(vm, nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    roulette_load_settings(nullptr);
    EXPECT_EQ(occurrences(log, "org/example/nowhere/Missing not found"), 1u) << log;
    EXPECT_EQ(occurrences(log, "not found"), 1u) << "the built-in classes are all there: " << log;
}

TEST(PhoneLifecycle, AHostMethodThatThrowsEveryFrameIsReportedOnce) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    // Set only once the lobby is reached, so the throwing starts with the calls that follow.
    host::answer("HideAdmobBannerAdShow", "throw");
    testing::internal::CaptureStderr();
    game.tap(322, 178); // PLAY: the table hides the banner on opening, then once a second
    // Six seconds at 60 frames each: the call on opening and one a second leave some slack over
    // the five required.
    game.frames(6 * 60);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(game.dump("screen")["name"], "Phase_1");
    const auto calls = host::calls();
    EXPECT_GE(std::count(calls.begin(), calls.end(), "HideAdmobBannerAdShow"), 5)
        << "asked again and again";
    EXPECT_EQ(occurrences(log, "HideAdmobBannerAdShow threw"), 1u) << log;
    EXPECT_EQ(occurrences(log, "has no method"), 0u) << "the method is there: " << log;
}

} // namespace
} // namespace jnitest
