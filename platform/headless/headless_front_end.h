#pragma once
// The runner's front end without a window: frames step at once on a virtual clock.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/session.h"

namespace engine {
class Engine;
class VirtualWallClock;
} // namespace engine

namespace runner {

class HeadlessFrontEnd final : public FrontEnd {
public:
    // `settle` waits for outstanding HTTP requests and hands their answers to the game's queue;
    // `render` draws the running scene into a PNG (empty when no renderer was built).
    using HttpSettler = std::function<void(double timeoutSeconds)>;
    using Renderer = std::function<bool(const std::string& file, std::string& error)>;

    HeadlessFrontEnd(engine::Engine& engine, engine::VirtualWallClock& clock, HttpSettler settle,
                     Renderer render);

    void passFrames(long frames) override;
    bool moveClock(bool absolute, int64_t ms, std::string& error) override;
    void settleHttp(double timeoutSeconds) override;
    bool screenshot(const std::string& file, std::string& error) override;
    bool resize(engine::Size pixels, std::string& error) override;

private:
    void advanceWallClockOneFrame();

    engine::Engine& engine_;
    engine::VirtualWallClock& clock_;
    HttpSettler settle_;
    Renderer render_;
    int64_t framesOfWallTime_ = 0; // frames of game time the wall clock has followed
    int64_t msFromFrames_ = 0;     // what those frames added to it, in whole ms
};

} // namespace runner
