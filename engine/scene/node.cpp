/*
 * Keeps a tree of owned children with cached transforms, and passes actions and schedules on to
 * the services of the current Engine. Setters only mark caches dirty: a local matrix is rebuilt
 * when next read, a world matrix by climbing through the parents. Children enter by adopt() and
 * leave by detachChild(), which both refresh the parent link, world caches and scene pointers of
 * the subtree. Starting an action or schedule needs a live Engine; tree and geometry work does
 * not.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/action_runner.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

// Exact values at multiples of 90 degrees, so that right angles leave no float noise.
void sinCosDegrees(float degrees, float& sine, float& cosine) {
    const float turns = std::fmod(degrees, 360.0f);
    const float quarter = turns / 90.0f;
    if (quarter == std::floor(quarter)) {
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        // fmod keeps the sign, so -90 degrees gives quarter -1; adding 4 before the second modulo
        // folds it to index 3, sine -1 and cosine 0.
        const int index = (static_cast<int>(quarter) % 4 + 4) % 4;
        sine = kSin[index];
        cosine = kCos[index];
        return;
    }
    const double radians = static_cast<double>(degrees) * M_PI / 180.0;
    sine = static_cast<float>(std::sin(radians));
    cosine = static_cast<float>(std::cos(radians));
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // A node may outlive the engine, and then has nothing to unregister from. Children are
    // destroyed after this body and unregister themselves.
    if (!Engine::exists())
        return;
    Engine& engine = Engine::current();
    if (inActionRunner_)
        engine.actions().remove(*this);
    if (hasSchedules_)
        engine.scheduler().unscheduleAll(this);
    if (hasListeners_)
        engine.input().removeListenersOf(this);
}

// --- Geometry ---

void Node::setPosition(Vec2 position) {
    // Returning early on an unchanged value, here and in the setters below, keeps the cached
    // transforms of the whole subtree valid.
    if (position == position_)
        return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (anchor == anchor_)
        return;
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    if (size == contentSize_)
        return;
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == scaleX_ && scaleY == scaleY_)
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_)
        return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setPositionsCorner(bool on) {
    if (on == positionsCorner_)
        return;
    positionsCorner_ = on;
    markTransformDirty();
}

uint8_t Node::displayedOpacity() const {
    unsigned value = opacity_;
    // The walk ends at the first parent that does not cascade, even if one above it does. Each
    // step rounds down: own 200 under a cascading 128 gives 200 * 128 / 255 = 100.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

// --- Tree ---

void Node::setZOrder(int z) {
    if (!parent_) {
        zOrder_ = z;
        return;
    }
    Node* parent = parent_;
    // Moving the pointer out leaves a null slot, which indexOf(nullptr) then finds. It must be
    // erased before insertSorted(), whose search reads the children's z-orders. The node moves
    // behind its equals even if z is unchanged: passing 0 to the first of z-orders 0, 0, 1 makes
    // it second.
    std::unique_ptr<Node> self = std::move(parent->children_[parent->indexOf(this)]);
    parent->children_.erase(parent->children_.begin() +
                            static_cast<std::ptrdiff_t>(parent->indexOf(nullptr)));
    zOrder_ = z;
    parent->insertSorted(std::move(self));
}

void Node::adopt(std::unique_ptr<Node> child) {
    if (!child || child.get() == this)
        return;
    Node* raw = child.get();
    raw->parent_ = this;
    // The world matrix depends on the new parent, and a clean child under a dirty parent would
    // break the rule markWorldDirty() relies on.
    raw->markWorldDirty();
    raw->setSceneOfSubtree(scene_);
    insertSorted(std::move(child));
    // Comes last, so that the hook finds parent, scene and place among the children already set.
    raw->onAttached();
}

void Node::insertSorted(std::unique_ptr<Node> child) {
    const int z = child->zOrder_;
    // Finds the first child with a greater z, so a newcomer lands after its equals: 0 added to -1,
    // 0, 0, 2 goes to index 3.
    auto at = std::upper_bound(
        children_.begin(), children_.end(), z,
        [](int value, const std::unique_ptr<Node>& c) { return value < c->zOrder_; });
    children_.insert(at, std::move(child));
}

std::size_t Node::indexOf(const Node* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child)
            return i;
    }
    return children_.size();
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
    }
    return nullptr;
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    const std::size_t index = indexOf(child);
    if (!child || index == children_.size())
        return nullptr;
    std::unique_ptr<Node> owned = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    owned->parent_ = nullptr;
    owned->markWorldDirty();
    // A detached Scene stays the scene of its own subtree; any other node's subtree loses its
    // scene, which makes isActive() false.
    owned->setSceneOfSubtree(owned->isScene_ ? static_cast<Scene*>(owned.get()) : nullptr);
    return owned;
}

// Without an engine there is no frame to wait for, and the node is destroyed as this call ends.
static void releaseNode(std::unique_ptr<Node> node) {
    if (node && Engine::exists())
        Engine::current().releaseAfterFrame(std::move(node));
}

void Node::removeFromParent() {
    if (parent_)
        releaseNode(parent_->detachChild(this));
}

void Node::removeChild(Node* child) {
    releaseNode(detachChild(child));
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        removeChild(child);
}

void Node::removeAllChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

void Node::setSceneOfSubtree(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_)
        child->setSceneOfSubtree(scene);
}

bool Node::isActive() const {
    return scene_ && scene_->isRunning();
}

// --- Transforms ---

void Node::markTransformDirty() {
    // Set apart from the world flag, because markWorldDirty() returns at once when the world
    // matrix is already stale.
    localDirty_ = true;
    markWorldDirty();
}

// A dirty node's descendants are all dirty, so the walk stops at the first dirty one.
void Node::markWorldDirty() {
    if (worldDirty_)
        return;
    worldDirty_ = true;
    for (const auto& child : children_)
        child->markWorldDirty();
}

const AffineTransform& Node::nodeToParentTransform() const {
    if (!localDirty_)
        return localTransform_;
    float sine = 0, cosine = 1;
    sinCosDegrees(rotation_, sine, cosine);
    AffineTransform t;
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Vec2 placed = positionsCorner_ ? position_ + pivot : position_;
    // The offset makes the pivot land on placed. With size 100 x 50, anchor (0.5, 0.5), position
    // (200, 100), rotation 90 and scale 1, the pivot is (50, 25), b = -1, c = 1 and a = d = 0, so
    // tx = 200 - 25 = 175 and ty = 100 + 50 = 150.
    t.tx = placed.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = placed.y - (t.b * pivot.x + t.d * pivot.y);
    localTransform_ = t;
    localDirty_ = false;
    return localTransform_;
}

const AffineTransform& Node::nodeToWorldTransform() const {
    if (!worldDirty_)
        return worldTransform_;
    // The recursion cleans the ancestors first, so a clean node has only clean ancestors; that is
    // what lets markWorldDirty() stop early.
    worldTransform_ = parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform()
                              : nodeToParentTransform();
    worldDirty_ = false;
    return worldTransform_;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// Boxes the content rectangle once, in world space; boxing boundingBox() again under a rotated
// ancestor could only loosen the fit.
Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

bool Node::hasArea() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->scaleX_ == 0 || n->scaleY_ == 0)
            return false;
    }
    return true;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    if (!hasArea())
        return kNowhere;
    const auto inverse = nodeToWorldTransform().inverse();
    return inverse ? inverse->apply(world) : kNowhere;
}

bool Node::containsWorldPoint(Vec2 world) const {
    if (!hasArea())
        return false;
    return Rect{0, 0, contentSize_.width, contentSize_.height}.containsPoint(
        convertToNodeSpace(world));
}

// --- Actions ---

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action)
        return nullptr;
    ActionRunner& runner = Engine::current().actions();
    Action* raw = action.get();
    // The phase is recorded before start(), and the action joins actions_ after it, so a lookup
    // made during start() does not find it yet.
    raw->startedInPhase_ = runner.phase();
    raw->start(*this);
    actions_.push_back(std::move(action));
    if (!inActionRunner_)
        runner.add(*this);
    return raw;
}

// discard() takes each action over and leaves a null slot. The vector keeps its length, so a walk
// over actions_ by index is not upset by a stop.
void Node::stopAllActions() {
    for (auto& slot : actions_) {
        if (slot) {
            slot->stopped_ = true;
            Engine::current().actions().discard(std::move(slot));
        }
    }
}

// The pointer is compared but not followed, so null or another node's action matches nothing.
void Node::stopAction(Action* action) {
    for (auto& slot : actions_) {
        if (slot && slot.get() == action) {
            slot->stopped_ = true;
            Engine::current().actions().discard(std::move(slot));
            return;
        }
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* action = actionByTag(tag))
        stopAction(action);
}

Action* Node::actionByTag(int tag) const {
    for (const auto& slot : actions_) {
        if (slot && slot->tag() == tag)
            return slot.get();
    }
    return nullptr;
}

int Node::runningActionCount() const {
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(),
                                          [](const auto& a) { return a != nullptr; }));
}

// Erasing shifts the slots, so this must not run while a loop is walking actions_. The remaining
// actions keep their order.
void Node::compactActions() {
    std::erase_if(actions_, [](const auto& a) { return a == nullptr; });
}

// --- Schedules ---

void Node::scheduleUpdate() {
    Engine::current().scheduler().scheduleUpdate(*this);
}

void Node::unscheduleUpdate() {
    unschedule(Scheduler::kUpdateKey);
}

void Node::update(float) {}

void Node::scheduleOnce(std::string key, float delaySeconds, std::function<void(float)> callback) {
    Engine::current().scheduler().scheduleOnce(this, std::move(key), delaySeconds,
                                               std::move(callback));
}

void Node::schedule(std::string key, float intervalSeconds, std::function<void(float)> callback,
                    int times, float delaySeconds) {
    Engine::current().scheduler().scheduleInterval(this, std::move(key), intervalSeconds,
                                                   std::move(callback), times, delaySeconds);
}

void Node::unschedule(std::string_view key) {
    // With the flag clear the engine is not asked, so this and the two methods below then work
    // without one.
    if (hasSchedules_)
        Engine::current().scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    if (hasSchedules_)
        Engine::current().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return hasSchedules_ && Engine::current().scheduler().isScheduled(this, key);
}

void Node::describeExtras(nlohmann::json&) const {}

} // namespace engine
