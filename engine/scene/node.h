#pragma once
// The scene-graph node: a transformable thing with owned children, actions and schedules.
//
// Space: a node's local space has its origin at the bottom-left corner of its content rectangle
// (content size), y up. Its parent sees it through: translate by position, rotate by `rotation`
// degrees clockwise, scale by (scaleX, scaleY), then shift by -anchor × content size. So the
// anchor point is the point of the content that sits at `position`.
//
// Children are owned by their parent and kept in scene-graph order: by z-order, then by the order
// they were added (changing a child's z-order makes it the latest among its new equals). Drawing
// visits children with z < 0, then the node, then children with z >= 0.
//
// Lifetime: removeFromParent() detaches a node at once, and destroys it after the current frame,
// never while one of its own callbacks is running. A node's actions, schedules and input
// listeners die with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/action.h"
#include "engine/scene/geometry.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class Node {
public:
    static constexpr int kNoTag = -1;
    // Where convertToNodeSpace puts a point for a node squashed to nothing (scale 0 on an axis, on
    // it or an ancestor): far from any content, so that rectangle tests there fail.
    static constexpr Vec2 kNowhere{-1.0e9f, -1.0e9f};

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Identity ---
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The type shown in dumps: Node, Scene, Layer, ColorLayer, Sprite, Label, Menu, MenuItem,
    // ProgressBar or Particles.
    virtual const char* typeName() const { return "Node"; }

    // --- Geometry ---
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchor_; } // 0..1 of the content size
    void setAnchorPoint(Vec2 anchor);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; scaleX when the axes differ.
    float scale() const { return scaleX_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float rotation() const { return rotation_; } // degrees, clockwise
    void setRotation(float degrees);
    // When on, position places the bottom-left corner of the content, while rotation and scale
    // still turn round the anchor point (layers and scenes work this way).
    bool positionsCorner() const { return positionsCorner_; }
    void setPositionsCorner(bool on);

    // --- Look ---
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color3 color() const { return color_; }
    void setColor(Color3 color) { color_ = color; }
    // When on, children are drawn with this node's opacity multiplied into theirs.
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    // Opacity to draw with: own opacity times that of every cascading ancestor in a row above.
    uint8_t displayedOpacity() const;

    // --- Tree ---
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // Takes ownership; returns the child for the caller to keep as a non-owning pointer. Without
    // z the child keeps its own z-order; without tag its own tag.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z, int tag = kNoTag) {
        if (child) {
            child->zOrder_ = z;
            if (tag != kNoTag)
                child->tag_ = tag;
        }
        return addChild(std::move(child));
    }
    // The first child (in scene-graph order) with this tag / name; nullptr when none.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // Detach now, destroy after the frame. Does nothing for a node without parent.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    // Detach a child and hand it to the caller (it is not destroyed). nullptr when not a child.
    std::unique_ptr<Node> detachChild(Node* child);

    // The scene at the root of this node's tree; nullptr when the root is no scene. Kept up to
    // date as subtrees join and leave parents, so asking costs nothing.
    Scene* scene() const { return scene_; }
    // True when this node belongs to the running scene and that scene is not paused: only then
    // do its actions, schedules and listeners run.
    bool isActive() const;

    // --- Transforms and hit tests ---
    const AffineTransform& nodeToParentTransform() const;
    const AffineTransform& nodeToWorldTransform() const;
    // Local content rectangle (0, 0, width, height) as its parent sees it (axis-aligned box).
    Rect boundingBox() const;
    // The same box in world (view) space.
    Rect worldBoundingBox() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // kNowhere when this node or an ancestor is squashed to nothing (scale 0).
    Vec2 convertToNodeSpace(Vec2 world) const;
    // False when the node or an ancestor has a scale of 0 on an axis.
    bool hasArea() const;
    // True when the world point lies inside the content rectangle (edges count); never for a
    // node without area.
    bool containsWorldPoint(Vec2 world) const;

    // --- Actions (advanced once per frame while the node is active) ---
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    // --- Schedules bound to this node (see Scheduler for the timing rules) ---
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void scheduleOnce(std::string key, float delaySeconds, std::function<void(float)> callback);
    // Every intervalSeconds (0 = every frame), `times` calls in all, the first after delaySeconds
    // when that is above 0, else after one interval.
    void schedule(std::string key, float intervalSeconds, std::function<void(float)> callback,
                  int times = kForever, float delaySeconds = 0);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // --- Dumps ---
    // Adds this type's own members (image, text, ...) to its dump object.
    virtual void describeExtras(nlohmann::json& out) const;

protected:
    // Called after the node joined a parent / before it leaves it.
    virtual void onAttached() {}

private:
    friend class ActionRunner;
    friend class Scene;
    friend class Scheduler;
    friend class InputDispatcher;

    void adopt(std::unique_ptr<Node> child);
    std::size_t indexOf(const Node* child) const;
    void insertSorted(std::unique_ptr<Node> child);
    void markTransformDirty();
    void markWorldDirty();
    void setSceneOfSubtree(Scene* scene);
    void compactActions();

    std::string name_;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool positionsCorner_ = false;
    bool isScene_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    int zOrder_ = 0;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Scene* scene_ = nullptr; // the scene at the root, see scene()

    mutable AffineTransform localTransform_;
    mutable AffineTransform worldTransform_;
    mutable bool localDirty_ = true;
    mutable bool worldDirty_ = true;

    std::vector<std::unique_ptr<Action>> actions_; // null slots: stopped, awaiting compaction
    bool inActionRunner_ = false;
    bool hasSchedules_ = false;
    bool hasListeners_ = false;
};

} // namespace engine
