#include "engine/scene/action.h"

#include <charconv>
#include <cmath>

namespace engine {

int64_t framesFor(double seconds) {
    if (!(seconds > 0))
        return 0;
    return static_cast<int64_t>(std::ceil(seconds * 60.0 - 1e-9));
}

int64_t framesForFloat(float seconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double decimal = seconds;
    std::from_chars(text, written.ptr, decimal);
    return framesFor(decimal);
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
