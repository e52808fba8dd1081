#pragma once
// The outcome of a rewarded video as the screens see it. The ad service reports every video's
// outcome in one shared status, AdNetwork::rewardAdStatus, whoever asked for it and however often
// the host calls back; a screen takes an outcome by marking the status taken.
namespace reward_ad_status {

inline constexpr int kTaken = -1;    // a screen has taken the outcome (screens write it)
inline constexpr int kRequested = 0; // a video was asked for, no outcome yet
inline constexpr int kRewarded = 1;  // the player watched it to the reward
inline constexpr int kFailed = 2;    // no network could show one, or it closed without reward

} // namespace reward_ad_status

enum class VideoOutcome {
    None,           // nothing to take
    Rewarded,       // the awaited video was watched to its reward
    Failed,         // the awaited video could not be shown, or closed without reward
    DroppedReward,  // a reward that came while no video was awaited: taken, never paid
    DroppedFailure, // a failure that came while no video was awaited: taken
};

// Takes an outcome waiting in `status` once: marks it taken and returns Rewarded or Failed; None
// while there is none (requested or taken already), leaving `status` alone.
VideoOutcome takeRewardOutcome(int& status);

// The rewarded video a screen asked for. Its outcome is taken only while a video it asked for is
// awaited, and only once: a second success, a stale status left from another screen or an
// outcome arriving after the screen gave up on it is never paid. The daily wheel, pushed over the
// lobby, leaves such an outcome to the screen that asked for it; the lobby and the table drop it,
// so that a later request of theirs is never paid with a stale one.
class AwaitedRewardVideo {
public:
    // What becomes of an outcome that arrives while no video is awaited.
    enum class Unawaited { LeftAlone, Dropped };

    explicit AwaitedRewardVideo(Unawaited unawaited = Unawaited::LeftAlone)
        : unawaited_(unawaited) {}

    // A video was asked for; its outcome is awaited.
    void requested() { awaited_ = true; }
    // The screen gives up on it: whatever arrives later is not taken as its outcome.
    void forget() { awaited_ = false; }
    // forget(); while a video was awaited `status` is marked taken, so that an outcome waiting
    // there now is paid to no screen.
    void giveUp(int& status);
    bool isAwaited() const { return awaited_; }

    // The awaited video's outcome, taken from `status` (marked taken). While none is awaited, an
    // outcome is dropped (DroppedReward, DroppedFailure) or left alone (None), as the screen
    // chose; None, leaving `status` alone, while none has arrived.
    VideoOutcome take(int& status);

private:
    Unawaited unawaited_;
    bool awaited_ = false;
};
