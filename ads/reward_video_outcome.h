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

enum class VideoOutcome { None, Rewarded, Failed };

// Takes an outcome waiting in `status` once: marks it taken and returns it; None while there is
// none (requested or taken already), leaving `status` alone.
VideoOutcome takeRewardOutcome(int& status);

// The rewarded video a screen asked for. Its outcome is taken only while a video it asked for is
// awaited, and only once: a second success, a stale status left from another screen or an
// outcome arriving after the screen gave up on it grants nothing.
class AwaitedRewardVideo {
public:
    // A video was asked for; its outcome is awaited.
    void requested() { awaited_ = true; }
    // The screen gives up on it: whatever arrives later is not taken.
    void forget() { awaited_ = false; }
    bool isAwaited() const { return awaited_; }

    // The awaited video's outcome, taken from `status` (marked taken); None, leaving `status`
    // alone, while none is awaited or none has arrived.
    VideoOutcome take(int& status);

private:
    bool awaited_ = false;
};
