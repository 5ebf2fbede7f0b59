/*
 * Links nodes into a tree, maps points between a node and the screen, and plays and paints the
 * tree. A frame first gathers the tree into a flat list, then plays from that list, so callbacks
 * can add children without disturbing the walk. Removed nodes keep their place in `children` until
 * the parent's next beginFrame.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

Node& Node::adopt(std::unique_ptr<Node> child, const Pose& pose) {
    static_cast<Pose&>(*child) = pose;
    child->owner = this;
    return *children.emplace_back(std::move(child));
}

// Looks at direct children only; when several share a tag, the one added first is returned.
Node* Node::childWithTag(int wanted) const {
    for (const auto& child : children)
        if (child->tag == wanted && !child->retired)
            return child.get();
    return nullptr;
}

bool Node::isLive() const {
    return !retired && (!owner || owner->isLive());
}

Transform Node::toParent() const {
    return Transform::placing(position, scale, rotation, size * anchor);
}

Transform Node::parentToScreen() const {
    return owner ? owner->parentToScreen() * owner->toParent() : Transform{};
}

Rect Node::boundingBox() const {
    return toParent().bounds({{}, size});
}

// The bounding box is in the parent's space, so the point is taken there and not into the node's
// own. A mapping that cannot be undone counts as a miss.
bool Node::hit(Vec2 screenPoint) const {
    const std::optional<Vec2> point = parentToScreen().undo(screenPoint);
    return point && boundingBox().contains(*point);
}

bool Node::meets(const Node& other) const {
    return parentToScreen().bounds(boundingBox()).meets(other.parentToScreen().bounds(other.boundingBox()));
}

Vec2 Node::fromScreen(Vec2 screenPoint) const {
    return (parentToScreen() * toParent()).undo(screenPoint).value_or(Vec2{});
}

void Node::scheduleEveryFrame(std::string_view name, Callback callback) {
    schedule(name, frameInterval, std::move(callback));
}

void Node::schedule(std::string_view name, Seconds interval, Callback callback) {
    if (!timers.isPlaying(name))
        timers.add(forever(wait(interval), call(std::move(callback))), name);
}

void Node::scheduleOnce(Seconds delay, Callback callback) {
    timers.add(after(delay, call(std::move(callback))));
}

void Node::step() {
    std::vector<Node*> tree;
    beginFrame(tree);
    // Actions of the whole tree come before any timer, so a timer sees where this frame's actions
    // have put every node.
    for (Node* node : tree)
        node->actions.play(*node);
    for (Node* node : tree)
        node->timers.play(*node);
}

void Node::beginFrame(std::vector<Node*>& tree) {
    tree.push_back(this);
    actions.beginFrame();
    timers.beginFrame();
    // Erased before the children are listed, so `tree` gets no pointer to a node destroyed here.
    std::erase_if(children, [](const auto& child) { return child->retired; });
    for (const auto& child : children)
        child->beginFrame(tree);
}

void Node::visitByZ(auto onSelf, auto onChild) const {
    std::vector<Node*> sorted;
    // upper_bound puts a child after those of equal z, which keeps the order of adding. With z of
    // 0, -1 and 0, the -1 is drawn first, then this node, then the two zeros as added.
    for (const auto& child : children)
        if (!child->retired)
            sorted.insert(std::ranges::upper_bound(sorted, child->z, {}, &Node::z), child.get());
    const auto firstInFront = std::ranges::lower_bound(sorted, 0, {}, &Node::z);
    std::for_each(sorted.begin(), firstInFront, onChild);
    onSelf();
    std::for_each(firstInFront, sorted.end(), onChild);
}

std::vector<Node*> Node::inDrawingOrder() {
    std::vector<Node*> tree;
    visitByZ([&] { tree.push_back(this); },
             [&](Node* child) { std::ranges::copy(child->inDrawingOrder(), std::back_inserter(tree)); });
    return tree;
}

void Node::paint(Canvas& canvas, const Transform& parentToScreen) const {
    if (!visible)
        return;
    const Transform transform = parentToScreen * toParent();
    visitByZ(
        [&] {
            // Set at this point because children drawn behind have just left their own globalZ on
            // the canvas.
            canvas.globalZ = globalZ;
            paintSelf(canvas, transform);
        },
        [&](Node* child) { child->paint(canvas, transform); });
}

} // namespace engine
