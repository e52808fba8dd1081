/*
 * Checks how the log folds, bounds and clears what is recorded in it. Several tests call its
 * record methods directly and read the lists back; the last two write through an audio device, an
 * alert presenter and a URL opener attached to a log. Events and settings are treated differently:
 * clearing drops the events but leaves the volumes as they were.
 */
#include "engine/system/activity_log.h"

#include "engine/system/audio_device.h"
#include "engine/system/recording_platform.h"

#include <gtest/gtest.h>

using engine::ActivityLog;

// Two calls fold only if they are adjacent and agree in method, signature and result. The seven
// calls give five entries; the last one stays apart from the equal first pair because others lie
// between.
TEST(ActivityLog, ConsecutiveIdenticalHostCallsFold) {
    ActivityLog log;
    log.recordHostCall("isNetworkAvailable", "()Z", true);
    log.recordHostCall("isNetworkAvailable", "()Z", true);
    log.recordHostCall("isNetworkAvailable", "()Z", false);
    log.recordHostCall("showBanner", "()V", std::nullopt);
    log.recordHostCall("showBanner", "()V", std::nullopt);
    log.recordHostCall("showBanner", "(I)V", std::nullopt);
    log.recordHostCall("isNetworkAvailable", "()Z", true);

    struct Expected {
        const char* method;
        const char* signature;
        // Empty for calls that return nothing, which is distinct from a result of false.
        std::optional<bool> result;
        int count;
    };
    const Expected expected[] = {
        {"isNetworkAvailable", "()Z", true, 2}, {"isNetworkAvailable", "()Z", false, 1},
        {"showBanner", "()V", std::nullopt, 2}, {"showBanner", "(I)V", std::nullopt, 1},
        {"isNetworkAvailable", "()Z", true, 1},
    };
    const auto& calls = log.hostCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].method, expected[i].method);
        EXPECT_EQ(calls[i].signature, expected[i].signature);
        EXPECT_EQ(calls[i].result, expected[i].result);
        EXPECT_EQ(calls[i].count, expected[i].count);
    }
}

TEST(ActivityLog, AnUnreadLogKeepsAWindowOfTheLatestEntries) {
    ActivityLog log;
    const char* banner[] = {"HideAdmobBannerAdShow", "appLovinBannerUnLoad",
                            "startAppBannerUnLoad"};
    // Ten windows' worth of calls, so old entries have to be dropped many times over.
    const std::size_t calls = 10 * ActivityLog::kWindow;
    for (std::size_t i = 0; i < calls; ++i) {
        // Cycling through three names keeps neighbours different; equal ones would fold into a
        // single entry and never fill the window.
        log.recordHostCall(banner[i % 3], "()V", std::nullopt);
        log.recordEffect("chips.mp3");
    }
    EXPECT_LE(log.hostCalls().size(), ActivityLog::kWindow);
    // The lower bound leaves room for dropping old entries in batches instead of one at a time.
    EXPECT_GE(log.hostCalls().size(), ActivityLog::kWindow * 3 / 4) << "the window, not nothing";
    EXPECT_EQ(log.hostCalls().back().method, banner[(calls - 1) % 3]) << "the latest is kept";
    EXPECT_LE(log.effects().size(), ActivityLog::kWindow);
}

// Entries recorded after a clear take over the storage of the cleared ones: nothing of those
// may show through (a longer name, a result, a count).
TEST(ActivityLog, HostCallsAfterAClearAreExactlyTheNewOnes) {
    ActivityLog log;
    for (int frame = 0; frame < 3; ++frame) {
        log.recordHostCall("HideAdmobBannerAdShow", "()V", std::nullopt);
        log.recordHostCall("isNetworkAvailable", "()Z", true);
        log.recordHostCall("isNetworkAvailable", "()Z", true);
        log.clear();
    }
    // Chosen to expose leftovers: the first entry has a shorter name than the one before it in
    // that place, and the second replaces a result of true and a count of 2 with false and 1.
    log.recordHostCall("checkAPP", "()V", std::nullopt);
    log.recordHostCall("showAdmobRewardAd", "()Z", false);
    const auto& calls = log.hostCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "checkAPP");
    EXPECT_EQ(calls[0].signature, "()V");
    EXPECT_EQ(calls[0].result, std::nullopt);
    EXPECT_EQ(calls[0].count, 1);
    EXPECT_EQ(calls[1].method, "showAdmobRewardAd");
    EXPECT_EQ(calls[1].result, false);
    EXPECT_EQ(calls[1].count, 1);
}

TEST(ActivityLog, ClearForgetsEventsButKeepsVolumes) {
    ActivityLog log;
    log.setVolumes(0.0f, 0.5f);
    log.recordAlert("Alert", "Exceeding Table Limit");
    log.recordEffect("tap.mp3");
    log.recordMissingAsset("absent.png");
    // Asking twice for the same missing file leaves one entry.
    log.recordMissingAsset("absent.png");
    EXPECT_EQ(log.missingAssets().size(), 1u);
    const auto request = log.recordHttp("POST", "http://127.0.0.1/ads", "platform=Android");
    log.setHttpStatus(request, 200);
    EXPECT_EQ(log.httpRequests().at(0).status, 200);

    log.clear();
    EXPECT_TRUE(log.alerts().empty());
    EXPECT_TRUE(log.effects().empty());
    EXPECT_TRUE(log.missingAssets().empty());
    EXPECT_TRUE(log.httpRequests().empty());
    const auto newer = log.recordHttp("POST", "http://127.0.0.1/ads", "platform=Android");
    // The old request number must not match the new request, although both stand first in their
    // list. Numbers that restarted after a clear would give the newer request the 500.
    log.setHttpStatus(request, 500); // an answer arriving after a clear is dropped
    EXPECT_EQ(log.httpRequests().at(0).status, 0) << "the newer request keeps its own status";
    log.setHttpStatus(newer, 200);
    EXPECT_EQ(log.httpRequests().at(0).status, 200);
    EXPECT_EQ(log.musicVolume(), 0.0f);
    EXPECT_EQ(log.effectsVolume(), 0.5f);
}

TEST(RecordingAudioDevice, RecordsRequestsUntilShutdown) {
    ActivityLog log;
    engine::RecordingAudioDevice audio(log);
    audio.playMusic("/assets/bg.mp3", true);
    // A nonzero number means the effect was accepted; after shutdown the same call returns 0.
    EXPECT_NE(audio.playEffect("/assets/tap.mp3", 1.0f, 0.0f, 1.0f), 0u);
    audio.setMusicVolume(0.0f);
    audio.setEffectsVolume(2.0f); // clamped
    ASSERT_EQ(log.music().size(), 1u);
    EXPECT_EQ(log.music()[0].file, "/assets/bg.mp3");
    EXPECT_TRUE(log.music()[0].loop);
    EXPECT_EQ(log.effects(), std::vector<std::string>{"/assets/tap.mp3"});
    EXPECT_EQ(log.musicVolume(), 0.0f);
    EXPECT_EQ(log.effectsVolume(), 1.0f);

    // From here on calls are still allowed but leave no trace: the lists keep one entry each and
    // the music volume stays 0.
    audio.shutdown();
    audio.playMusic("/assets/other.mp3", false);
    EXPECT_EQ(audio.playEffect("/assets/tap.mp3", 1.0f, 0.0f, 1.0f), 0u);
    audio.setMusicVolume(1.0f);
    EXPECT_EQ(log.music().size(), 1u);
    EXPECT_EQ(log.effects().size(), 1u);
    EXPECT_EQ(log.musicVolume(), 0.0f);
}

// The opener accepts the web address and refuses the file one by returning false, and only the
// accepted address reaches the log.
TEST(RecordingPlatform, AlertsAndOpenableUrlsAreRecorded) {
    ActivityLog log;
    engine::RecordingAlertPresenter alerts(log);
    engine::RecordingUrlOpener urls(log);
    alerts.showAlert("Alert", "Exceeding Table Limit");
    EXPECT_TRUE(urls.openUrl("https://example.com/privacy"));
    EXPECT_FALSE(urls.openUrl("file:///etc/passwd"));
    ASSERT_EQ(log.alerts().size(), 1u);
    EXPECT_EQ(log.alerts()[0].title, "Alert");
    EXPECT_EQ(log.alerts()[0].message, "Exceeding Table Limit");
    EXPECT_EQ(log.urls(), std::vector<std::string>{"https://example.com/privacy"});
}
