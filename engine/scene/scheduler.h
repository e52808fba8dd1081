#pragma once
// Timed callbacks, counted in whole frames.
//
// Each schedule counts the scheduler phases (one per frame) that begin after it was made. A
// one-shot of d seconds fires in the first of them at which count / 60 reaches d, i.e. after
// framesFor(d) frames, at least one (d = 0 fires on the next frame). An interval schedule fires
// after framesFor(delay) frames when delay > 0, else after framesFor(interval), then every
// framesFor(interval) frames (at least one); it makes `times` calls in all. The callback gets
// the seconds since its previous call (or since it was made).
//
// Schedules run in the order they were made. A schedule bound to a node waits (counts nothing)
// while the node is not active (see Node::isActive) and is cancelled when the node is destroyed;
// one without owner always runs. A (owner, key) pair is unique: scheduling a key that is already
// pending for that owner leaves the pending one as it is and returns false. Cancelling is safe
// anywhere, also inside a callback (of itself or of another schedule); schedules made inside a
// callback first count in the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float seconds)>;

    // Calls owner.update(dt) every frame; key "update".
    bool scheduleUpdate(Node& owner);
    bool scheduleOnce(Node* owner, std::string key, float delaySeconds, Callback callback);
    bool scheduleInterval(Node* owner, std::string key, float intervalSeconds, Callback callback,
                          int times = kForever, float delaySeconds = 0);
    // Every frame.
    bool scheduleEveryFrame(Node* owner, std::string key, Callback callback);

    void unschedule(const Node* owner, std::string_view key);
    void unscheduleAll(const Node* owner);
    bool isScheduled(const Node* owner, std::string_view key) const;
    std::size_t pendingCount() const;

    // One frame: runs every schedule that is due. Called by the engine.
    void runFrame();

    static constexpr std::string_view kUpdateKey = "update";

private:
    struct Entry {
        Node* owner = nullptr;
        std::string key;
        Callback callback;
        int64_t firstFrames = 1; // frames until the first call
        int64_t everyFrames = 1; // frames between later calls
        int64_t counted = 0;     // frames counted towards the next call
        int64_t sinceCall = 0;   // frames since the previous call
        int remaining = kForever;
        uint64_t madeInPhase = 0;
        bool fired = false;
        bool cancelled = false;
    };
    bool add(Entry entry);
    Entry* find(const Node* owner, std::string_view key);
    const Entry* find(const Node* owner, std::string_view key) const;
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> added_; // made while running; joins entries_ after the frame's phase
    uint64_t phase_ = 0;
    bool running_ = false;
    bool needsCompaction_ = false;
};

} // namespace engine
