/*
 * Runs callbacks after whole numbers of frames. The schedule methods fill in an entry and pass it
 * to add, which stores it in entries_, or in added_ while runFrame is looping. Cancelling only
 * marks an entry; compact later erases the marked ones and moves the waiting ones over.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
int64_t atLeastOneFrame(float seconds) {
    return std::max<int64_t>(1, framesForFloat(seconds));
}
} // namespace

bool Scheduler::scheduleUpdate(Node& owner) {
    Entry entry;
    entry.owner = &owner;
    entry.key = std::string(kUpdateKey);
    // The lambda holds a plain pointer, so this entry has to be cancelled before the node is gone.
    entry.callback = [node = &owner](float dt) { node->update(dt); };
    return add(std::move(entry));
}

bool Scheduler::scheduleOnce(Node* owner, std::string key, float delaySeconds, Callback callback) {
    Entry entry;
    entry.owner = owner;
    entry.key = std::move(key);
    entry.callback = std::move(callback);
    entry.firstFrames = atLeastOneFrame(delaySeconds);
    entry.remaining = 1;
    return add(std::move(entry));
}

bool Scheduler::scheduleInterval(Node* owner, std::string key, float intervalSeconds,
                                 Callback callback, int times, float delaySeconds) {
    // With times at 0 the countdown in runFrame would step from 0 to -1 on the first call and miss
    // its stop at zero.
    if (times != kForever && times <= 0)
        return false;
    Entry entry;
    entry.owner = owner;
    entry.key = std::move(key);
    entry.callback = std::move(callback);
    entry.everyFrames = atLeastOneFrame(intervalSeconds);
    entry.firstFrames = delaySeconds > 0 ? atLeastOneFrame(delaySeconds) : entry.everyFrames;
    entry.remaining = times;
    return add(std::move(entry));
}

bool Scheduler::scheduleEveryFrame(Node* owner, std::string key, Callback callback) {
    return scheduleInterval(owner, std::move(key), 0, std::move(callback));
}

bool Scheduler::add(Entry entry) {
    if (find(entry.owner, entry.key))
        return false;
    // Unscheduling does not clear this flag again, so it means the node has had a schedule, not
    // that one is pending.
    if (entry.owner)
        entry.owner->hasSchedules_ = true;
    entry.madeInPhase = phase_;
    (running_ ? added_ : entries_).push_back(std::move(entry));
    return true;
}

// Cancelled entries are passed over, so a key can be scheduled again before compact has erased its
// old entry.
Scheduler::Entry* Scheduler::find(const Node* owner, std::string_view key) {
    for (auto* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (!entry.cancelled && entry.owner == owner && entry.key == key)
                return &entry;
        }
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* owner, std::string_view key) const {
    return const_cast<Scheduler*>(this)->find(owner, key);
}

void Scheduler::unschedule(const Node* owner, std::string_view key) {
    if (Entry* entry = find(owner, key)) {
        // The entry is only marked because it may be the one whose callback is running; erasing it
        // now would destroy that callback and shift the entries under the loop.
        entry->cancelled = true;
        needsCompaction_ = true;
    }
    if (!running_)
        compact();
}

void Scheduler::unscheduleAll(const Node* owner) {
    for (auto* list : {&entries_, &added_}) {
        for (Entry& entry : *list) {
            if (entry.owner == owner && !entry.cancelled) {
                entry.cancelled = true;
                needsCompaction_ = true;
            }
        }
    }
    if (!running_)
        compact();
}

bool Scheduler::isScheduled(const Node* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

std::size_t Scheduler::pendingCount() const {
    std::size_t count = 0;
    // Marked entries can still sit in both lists during a frame, hence the filter.
    for (const auto* list : {&entries_, &added_})
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.cancelled; }));
    return count;
}

// entries_ does not grow while the loop runs (new schedules wait in added_), so the entry whose
// callback is running stays where it is even when the callback cancels it.
void Scheduler::runFrame() {
    ++phase_;
    running_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.cancelled || entry.madeInPhase >= phase_)
            continue;
        if (entry.owner && !entry.owner->isActive())
            continue;
        // Frames skipped above for an inactive owner reach neither counter. With firstFrames 3 and
        // everyFrames 2, an active entry fires on its frames 3, 5 and 7.
        ++entry.counted;
        ++entry.sinceCall;
        if (entry.counted < (entry.fired ? entry.everyFrames : entry.firstFrames))
            continue;
        const float seconds =
            static_cast<float>(static_cast<double>(entry.sinceCall) * Engine::kFrameSeconds);
        // All bookkeeping is finished before the callback runs, so whatever the callback schedules
        // or cancels meets an up-to-date entry.
        entry.counted = 0;
        entry.sinceCall = 0;
        entry.fired = true;
        if (entry.remaining != kForever && --entry.remaining == 0) {
            entry.cancelled = true; // a callback may schedule its own key again
            needsCompaction_ = true;
        }
        if (entry.callback)
            entry.callback(seconds);
    }
    running_ = false;
    compact();
}

// Cancelled entries leave added_ before the move, so they never reach entries_. Appending at the
// back keeps the order in which schedules were made. During a frame the move is held back, and
// runFrame clears running_ first so that its own call does it.
void Scheduler::compact() {
    if (needsCompaction_) {
        std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
        std::erase_if(added_, [](const Entry& e) { return e.cancelled; });
        needsCompaction_ = false;
    }
    if (!running_ && !added_.empty()) {
        std::move(added_.begin(), added_.end(), std::back_inserter(entries_));
        added_.clear();
    }
}

} // namespace engine
