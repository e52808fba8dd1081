/*
 * Remaps the progress given to an inner tween so that motion first dips below its start and later
 * overshoots its end. The inner tween must therefore accept values outside 0..1.
 */
#include "engine/scene/actions.h"

namespace engine {

float backEaseInOut(float t) {
    constexpr float kOvershoot = 1.70158f * 1.525f;
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * (t * t * ((kOvershoot + 1.0f) * t - kOvershoot));
    t -= 2.0f;
    return 0.5f * (t * t * ((kOvershoot + 1.0f) * t + kOvershoot) + 2.0f);
}

namespace {

class BackEaseInOut final : public Tween {
public:
    explicit BackEaseInOut(TweenPtr inner) : Tween(inner->seconds()), inner_(std::move(inner)) {}
    // Exactly 1 bypasses the curve, so that float rounding cannot leave the inner tween slightly
    // off its final value.
    void update(float t) override { inner_->update(t == 1.0f ? 1.0f : backEaseInOut(t)); }
    std::unique_ptr<Action> clone() const override {
        auto copy = inner_->clone();
        return std::make_unique<BackEaseInOut>(TweenPtr(static_cast<Tween*>(copy.release())));
    }

private:
    void begin(Node&) override { startChild(*inner_); }
    TweenPtr inner_;
};

} // namespace

TweenPtr easeBackInOut(TweenPtr inner) {
    if (!inner)
        return delay(0);
    return std::make_unique<BackEaseInOut>(std::move(inner));
}

} // namespace engine
