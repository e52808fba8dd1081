#pragma once
// The rewarded video the daily wheel asked for, and what became of it. The ad service reports
// every video's outcome in one shared status (1 rewarded, 2 failed or closed, -1 taken), whoever
// asked for it and however often the host calls back. The wheel takes an outcome only while a
// video it asked for is awaited, and only once: a second success, a stale status left from
// another screen or an outcome arriving after the wheel gave up on it grants nothing.
namespace game::daily_wheel {

enum class VideoOutcome { None, Rewarded, Failed };

class ExtraSpinVideo {
public:
    // A video was asked for; its outcome is awaited.
    void requested() { awaited_ = true; }
    // The screen closes: whatever arrives later is not taken.
    void forget() { awaited_ = false; }
    bool isAwaited() const { return awaited_; }

    // Takes the outcome from the ad service's status when it answers the awaited video, marking
    // the status taken (-1); otherwise leaves the status alone.
    VideoOutcome take(int& rewardAdStatus);

private:
    bool awaited_ = false;
};

} // namespace game::daily_wheel
