#pragma once

#include "engine/action/ActionList.h"
#include "engine/scene/Geometry.h"

#include <concepts>
#include <memory>
#include <vector>

namespace engine {

class Canvas;

inline constexpr float transparent = 0;
inline constexpr float opaque = 255;

/// How a node stands in its parent.
struct Pose {
    /// Where the anchor is, counted from the parent's lower left corner.
    Vec2 position{};
    Scale scale = 1;
    /// Negative draws behind the parent; equals draw in the order of adding.
    int z = 0;
    /// Clockwise degrees.
    float rotation = 0;
    /// The point that the node is placed by and turns about, as shares of its size.
    Vec2 anchor{0.5, 0.5};
    /// Of this node alone.
    float opacity = opaque;
    /// Of this node and all under it.
    bool visible = true;
    /// Free for the application to use.
    int tag = 0;
};

constexpr Pose hidden(Pose pose) {
    pose.visible = false;
    return pose;
}

/// One thing in a scene. It owns its children, and plays actions and timers for as long as it is live.
class Node : public Pose {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Vec2 size{};
    /// A higher one draws over every lower one, wherever the two are in the tree.
    int globalZ = 0;

    template <class Child>
    Child& add(const Pose& pose = {}) {
        return static_cast<Child&>(adopt(std::make_unique<Child>(), pose));
    }
    template <class Child, class Argument>
    requires std::constructible_from<Child, Argument> Child& add(Argument&& argument, const Pose& pose = {}) {
        return static_cast<Child&>(adopt(std::make_unique<Child>(std::forward<Argument>(argument)), pose));
    }
    Node& adopt(std::unique_ptr<Node> child, const Pose& pose);
    /// Takes effect at once, but the node is only destroyed between frames, so any callback may call this.
    void removeFromParent() { retired = true; }
    Node* parent() const { return owner; }
    Node* childWithTag(int wanted) const;
    /// False once the node or an ancestor has been removed, or its scene replaced.
    bool isLive() const;
    /// A reference that expires with the node.
    std::weak_ptr<Node> watch() const { return lifeline; }

    /// The middle of the node, in its own space.
    Vec2 centre() const { return size / 2; }
    /// Axis-aligned in the parent's space.
    Rect boundingBox() const;
    /// Whether a point of the screen lies in the bounding box.
    bool hit(Vec2 screenPoint) const;
    /// Whether the two bounding boxes touch on the screen.
    bool meets(const Node& other) const;
    /// A point of the screen in the node's own space; (0, 0) under a scale of 0.
    Vec2 fromScreen(Vec2 screenPoint) const;

    void run(Action action, std::string_view name = {}) { actions.add(std::move(action), name); }
    void stopAction(std::string_view name) { actions.stop(name); }
    void stopAllActions() { actions.stopAll(); }
    bool isRunningActions() const { return actions.isPlaying(); }

    // Timers are not actions: stopAllActions leaves them alone. A name that is already scheduled stays as it is.
    void scheduleEveryFrame(std::string_view name, Callback callback);
    void schedule(std::string_view name, Seconds interval, Callback callback);
    void scheduleOnce(Seconds delay, Callback callback);
    void unschedule(std::string_view name) { timers.stop(name); }

    /// Plays one frame of everything in this tree.
    void step();
    /// This tree, from back to front.
    std::vector<Node*> inDrawingOrder();
    /// Puts this tree on the canvas; `parentToScreen` maps the parent's space.
    virtual void paint(Canvas& canvas, const Transform& parentToScreen = {}) const;
    /// Whether a touch at this point may reach the controls in this tree.
    virtual bool admitsTouch(Vec2 /*screenPoint*/) const { return visible; }

protected:
    virtual Transform toParent() const;
    virtual void paintSelf(Canvas& /*canvas*/, const Transform& /*toScreen*/) const {}

private:
    Transform parentToScreen() const;
    void beginFrame(std::vector<Node*>& tree);
    void visitByZ(auto onSelf, auto onChild) const;

    Node* owner = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    ActionList actions;
    ActionList timers;
    bool retired = false;
    std::shared_ptr<Node> lifeline{this, [](Node*) {}};
};

} // namespace engine
