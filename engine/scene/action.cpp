#include "engine/scene/action.h"

#include <cmath>

namespace engine {

int64_t framesFor(double seconds) {
    if (!(seconds > 0))
        return 0;
    return static_cast<int64_t>(std::ceil(seconds * 60.0 - 1e-9));
}

// A float carries about 7 significant digits: a frame count within two float steps of a whole
// number is that number (0.1f and 2.0f / 60 are 6 and 2 frames, not 7 and 3).
int64_t framesForFloat(float seconds) {
    if (!(seconds > 0))
        return 0;
    const double frames = static_cast<double>(seconds) * 60.0;
    const double whole = std::round(frames);
    if (std::fabs(frames - whole) <= frames * 1.2e-7)
        return static_cast<int64_t>(whole);
    return framesFor(static_cast<double>(seconds));
}

void Action::start(Node& target) {
    target_ = &target;
}

void Action::startChild(Action& child) const {
    child.root_ = root_ ? root_ : this;
    child.start(*target_);
}

Tween::Tween(float seconds) : seconds_(seconds), frames_(framesForFloat(seconds)) {}

void Tween::start(Node& target) {
    Action::start(target);
    done_ = 0;
    finished_ = false;
    begin(target);
}

bool Tween::advance(bool& frame) {
    if (finished_)
        return true;
    if (frames_ == 0) {
        update(1.0f);
        finished_ = true;
        return true;
    }
    if (!frame)
        return false;
    frame = false;
    ++done_;
    finished_ = done_ >= frames_;
    update(finished_ ? 1.0f : static_cast<float>(static_cast<double>(done_) / frames_));
    return finished_;
}

} // namespace engine
