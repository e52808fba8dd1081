// The session recorder on a fake real clock: each line lands in the gap between the frames where
// the game received it, the replay steps as many frames as the window did, the clock catches up
// only when real time ran ahead, and only the host answers the replay's host would not give are
// written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "platform/desktop/session_recorder.h"
#include "platform/headless/script_command.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

class SessionRecorderTest : public testing::Test {
protected:
    SessionRecorderTest() { start(); }

    void start(std::vector<engine::StoredEntry> store = {}) {
        auto out = std::make_unique<std::ostringstream>();
        out_ = out.get();
        SessionRecorder::Start start;
        start.seed = 7;
        start.clockMs = 1'766'476'800'000;
        start.store = std::move(store);
        recorder_ = std::make_unique<SessionRecorder>(std::move(out), std::move(start),
                                                      [this] { return realMs_; });
    }

    // One frame of the window, begun when real time is `lateMs` past what the frames gave the
    // game; `during` runs inside its engine step.
    void frame(int64_t lateMs = 0, const std::function<void()>& during = {}) {
        realMs_ = recorder_->gameTimeMs() + lateMs;
        recorder_->frameBegins();
        recorder_->frameStepBegins();
        ++frames_;
        if (during)
            during();
        recorder_->frameStepEnds();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }

    std::string text() {
        recorder_->finish();
        return out_->str();
    }
    // The lines after the header's own directives and comments.
    std::vector<std::string> body() {
        std::istringstream in(text());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            const bool headerLine = line.starts_with("# ") || line.starts_with("#! recording") ||
                                    line.starts_with("#! seed") || line.starts_with("#! clock") ||
                                    line.starts_with("#! window") ||
                                    line.starts_with("#! settings");
            if (!headerLine)
                lines.push_back(line);
        }
        return lines;
    }
    // The frames a replay of these lines steps.
    static long replayedFrames(const std::vector<std::string>& lines) {
        long stepped = 0;
        for (const auto& line : lines) {
            const auto parsed = runner::parseScriptLine(line);
            EXPECT_TRUE(parsed.error.empty()) << line << ": " << parsed.error;
            if (!parsed.command)
                continue;
            if (const auto* f = std::get_if<runner::FramesCommand>(&*parsed.command))
                stepped += f->frames;
            else if (std::holds_alternative<runner::HostCallCommand>(*parsed.command) ||
                     std::holds_alternative<runner::KeyCommand>(*parsed.command) ||
                     std::holds_alternative<runner::HttpWaitCommand>(*parsed.command))
                stepped += 1;
        }
        return stepped;
    }

    using Lines = std::vector<std::string>;

    std::ostringstream* out_ = nullptr;
    std::unique_ptr<SessionRecorder> recorder_;
    int64_t realMs_ = 0;
    int64_t frames_ = 0;
};

TEST_F(SessionRecorderTest, InputLandsInTheGapBetweenTheFramesWhereTheGameReceivedIt) {
    frames(3);
    recorder_->touch(runner::TouchPhase::Down, {10, 20.5f});
    recorder_->touch(runner::TouchPhase::Move, {0.1f, 1135.25f});
    frames(2);
    recorder_->touch(runner::TouchPhase::Up, {12, 22});
    recorder_->background();
    frame();
    recorder_->foreground();
    recorder_->backKey();
    frames(4);
    const auto lines = body();
    EXPECT_EQ(lines, (Lines{"frames 3", "down 10 20.5", "move 0.1 1135.25", "frames 2", "up 12 22",
                            "background", "frames 1", "foreground", "key back", "frames 3"}));
    EXPECT_EQ(replayedFrames(lines), frames_);
}

TEST_F(SessionRecorderTest, TheGamesKeysAreWrittenByTheirNames) {
    frames(2);
    recorder_->key(engine::Key::Tab);
    frame();
    recorder_->key(engine::Key::Enter);
    frames(3);
    recorder_->key(engine::Key::Digit3);
    frame();
    recorder_->key(engine::Key::Back);
    frame();
    const auto lines = body();
    EXPECT_EQ(lines, (Lines{"frames 2", "key tab", "key enter", "frames 2", "key 3", "key back"}));
    EXPECT_EQ(replayedFrames(lines), frames_);
}

TEST_F(SessionRecorderTest, TheClockCatchesUpOnlyWhenRealTimeRanAheadByMoreThanTheSlack) {
    frame(SessionRecorder::kClockSlackMs); // within the slack: the game keeps the frames' time
    EXPECT_EQ(recorder_->gameTimeMs(), 1000 / 60);
    frame(250);
    EXPECT_EQ(recorder_->gameTimeMs(), 2 * 1000 / 60 + 250);
    frames(2);
    EXPECT_EQ(recorder_->gameTimeMs(), 4 * 1000 / 60 + 250);
    EXPECT_EQ(body(), (Lines{"frames 1", "clock +250", "frames 3"}));
}

TEST_F(SessionRecorderTest, OnlyAnswersTheReplaysHostWouldNotGiveAreWritten) {
    // Before the first frame (the launch): into the header.
    recorder_->hostAnswered("checkAPP", true, true, false);
    recorder_->hostAnswered("showAppOpenAd", false, true, false); // no "()Z" method: nothing
    frame();
    frame(0, [&] {
        recorder_->hostAnswered("isConnected", true, true, false);
        recorder_->hostAnswered("isConnected", true, true, false);
        recorder_->hostAnswered("showExitPop", false, false, false);
    });
    frame(0, [&] {
        recorder_->hostAnswered("isConnected", true, true, true);
        recorder_->hostAnswered("showExitPop", false, true, false);
        recorder_->hostAnswered("showAdmobRewardAd", true, true, true);
    });
    const auto lines = body();
    // What the step of a frame asked must hold before that frame.
    EXPECT_EQ(lines,
              (Lines{"#! host return checkAPP false", "frames 1", "host return isConnected false",
                     "host missing showExitPop", "frames 1", "host return isConnected true",
                     "host return showExitPop true", "frames 1"}));
    EXPECT_EQ(replayedFrames(lines), frames_);
}

TEST_F(SessionRecorderTest, CallbacksRunBeforeTheFrameAfterTheOneThatReceivedThem) {
    frame(0, [&] { recorder_->callbackDelivered("resetviewscale", "100"); });
    frame();
    recorder_->callbackDelivered("rewardAdSuccessCallback", ""); // a video's end
    frame(); // the frame the callback line steps
    // The answers the callback's own host calls get come before it.
    recorder_->hostAnswered("showAdmobInterstitial", true, true, false);
    recorder_->callbackDelivered("rewardAdClose", "");
    recorder_->callbackDelivered("whenCloseFullAd", ""); // a second one: a frame late
    frames(3);
    recorder_->callbackDelivered("an argument with spaces", ""); // cannot be a line
    const auto lines = body();
    EXPECT_EQ(lines, (Lines{"frames 1", "host call resetviewscale 100",
                            "host call "
                            "rewardAdSuccessCallback",
                            "host return showAdmobInterstitial false", "host call rewardAdClose",
                            "host call whenCloseFullAd", "frames 1"}));
    EXPECT_EQ(replayedFrames(lines), frames_);
}

TEST_F(SessionRecorderTest, ANetworkAnswerIsHeldForTheFrameWhoseStepReceivedIt) {
    frames(3);
    frame(0, [&] {
        recorder_->httpAnswered({"http://127.0.0.1:8/list", 200, "{\"ads\":1}", ""});
        recorder_->hostAnswered("isConnected", true, true, false);
        recorder_->callbackDelivered("resetviewscale", "90");
    });
    frames(2);
    const auto lines = body();
    ASSERT_EQ(lines.size(), 6u) << text();
    EXPECT_EQ(lines[0], "frames 3");
    EXPECT_TRUE(lines[1].starts_with("#! http {")) << lines[1];
    EXPECT_EQ(lines[2], "host return isConnected false");
    EXPECT_EQ(lines[3], "http wait"); // steps the frame that received the answer
    EXPECT_EQ(lines[4], "host call resetviewscale 90");
    EXPECT_EQ(lines[5], "frames 1");
    EXPECT_EQ(replayedFrames(lines), frames_);
}

TEST_F(SessionRecorderTest, TheHeaderRestoresTheStoreTheGameFoundAtLaunch) {
    start({{"Balance", int32_t{3100}},
           {"AdScaleRatio", 0.1f},
           {"isGameLaunchFirstTime", true},
           {"Name", std::string("two words")},
           {"Broken", std::string("two\nlines")}});
    frame();
    const std::string written = text();
    EXPECT_NE(written.find("#! recording 1\n#! seed 7\n#! clock 1766476800000\n"
                           "#! window 640x1136\n#! settings {}\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("set Balance int 3100\nset AdScaleRatio float 0.1\n"
                           "set isGameLaunchFirstTime bool true\nset Name string two words\n"
                           "frames 1\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("Broken"), std::string::npos);
}

// A key is checked as a value is: one holding a line break or a space would write lines of its
// own into the script.
TEST_F(SessionRecorderTest, AStoredKeyThatIsNoScriptWordIsLeftOut) {
    start({{"Balance", int32_t{5}},
           {"x int 1\nkey back\nset y", int32_t{1}},
           {"two words", int32_t{2}},
           {"tab\tkey", true}});
    frame();
    EXPECT_EQ(body(), (Lines{"set Balance int 5", "frames 1"}));
}

// The frames since the last line go out as they pass, so a window that dies keeps them.
TEST_F(SessionRecorderTest, IdleFramesAreWrittenEverySecond) {
    frames(2 * SessionRecorder::kFramesPerWrite + 5);
    EXPECT_NE(out_->str().find("frames 60\nframes 60\n"), std::string::npos) << out_->str();
    const auto lines = body();
    EXPECT_EQ(lines, (Lines{"frames 60", "frames 60", "frames 5"}));
    EXPECT_EQ(replayedFrames(lines), frames_);
}

// Xlib ends the process with exit() when the window is destroyed or the display lost: the
// recording is finished on the way out, with its lines and frames.
TEST(SessionRecorderExit, AnExitBelowTheFrameLoopFinishesTheRecording) {
    TempDir dir;
    const auto file = dir / "session.txt";
    EXPECT_EXIT(
        {
            std::string error;
            auto recorder = SessionRecorder::open(file, SessionRecorder::Start{}, error).release();
            for (int i = 0; i < 3; ++i) {
                recorder->frameBegins();
                recorder->frameStepBegins();
                recorder->frameStepEnds();
            }
            recorder->touch(runner::TouchPhase::Down, {1, 2});
            recorder->frameBegins();
            recorder->frameStepBegins();
            std::exit(1); // as Xlib's handlers do, with the recorder never destroyed
        },
        testing::ExitedWithCode(1), "");
    const std::string written = readFile(file);
    EXPECT_TRUE(written.ends_with("frames 3\ndown 1 2\nframes 1\n# end of the recording\n"))
        << written;
}

TEST(SettingsForRecording, KeepsTheSettingsButNotTheirSecrets) {
    TempDir dir;
    writeFile(dir / "settings.json", R"({"adConfigUrl":"http://127.0.0.1:1/a","adSdkKey":"k",)"
                                     R"("startAppId":"s","desktopOffline":true})");
    EXPECT_EQ(settingsForRecording(dir / "settings.json"),
              R"({"adConfigUrl":"http://127.0.0.1:1/a","desktopOffline":true})");
    EXPECT_EQ(settingsForRecording(dir / "absent.json"), "{}");
    EXPECT_EQ(settingsForRecording(""), "{}");
}

} // namespace
} // namespace desktop
