/*
 * Routes one touch from press to end. A press looks for the topmost control under the point and
 * makes it and the controls around it holders, innermost first; with no holders, the touch goes to
 * the listening layers instead. Scene and holders are watched weakly, since handlers may remove
 * nodes.
 */
#include "engine/input/Finger.h"

#include "engine/input/Control.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Node*> topmostFirst(Node& scene) {
    std::vector<Node*> nodes = scene.inDrawingOrder();
    // The sort is stable and then reversed, so of nodes with equal globalZ the one drawn last
    // comes first.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    std::ranges::reverse(nodes);
    return nodes;
}

// Every ancestor has to admit the point as well, so a control can be out of reach although its own
// area is hit.
bool reaches(Vec2 point, const Node& control) {
    for (const Node* node = &control; node; node = node->parent())
        if (!node->admitsTouch(point))
            return false;
    return control.hit(point);
}

Control* asControl(Node* node) {
    return node && node->isLive() ? dynamic_cast<Control*>(node) : nullptr;
}

void release(const std::weak_ptr<Node>& holder, std::optional<Vec2> clickPoint) {
    Node* node = holder.lock().get();
    if (Control* control = asControl(node))
        control->release(clickPoint && reaches(*clickPoint, *node));
}

} // namespace

void tellLayers(Node& scene, const std::function<void(Layer&)>& tell) {
    for (Node* node : topmostFirst(scene))
        if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isLive())
            tell(*layer);
}

void Finger::press(Node& scene, Vec2 point) {
    touchedScene = scene.watch();
    position = point;
    const std::vector<Node*> nodes = topmostFirst(scene);
    const auto top = std::ranges::find_if(nodes, [&](Node* node) { return asControl(node) && reaches(point, *node); });
    if (top == nodes.end())
        return tellListeners(scene, &Layer::onTouchesBegan);
    for (Node* node = *top; node; node = node->parent()) {
        if (Control* control = asControl(node)) {
            holders.push_back(node->watch());
            control->press(point);
        }
    }
}

void Finger::move(Vec2 point) {
    position = point;
    if (const auto scene = touchedScene.lock(); scene && holders.empty())
        return tellListeners(*scene, &Layer::onTouchesMoved);
    for (auto holder = holders.begin(); holder != holders.end(); ++holder) {
        if (Control* control = asControl(holder->lock().get()); control && control->drag(point)) {
            // Controls inside the one that takes the touch are released as not clicked and
            // dropped. The loop then goes on outwards, so with a button in a list in a page, the
            // page may still take it from the list.
            std::for_each(holders.begin(), holder, [](const auto& inner) { release(inner, std::nullopt); });
            holder = holders.erase(holders.begin(), holder);
        }
    }
}

void Finger::end(bool mayClick) {
    if (const auto scene = std::exchange(touchedScene, {}).lock(); scene && holders.empty())
        tellListeners(*scene, &Layer::onTouchesEnded);
    // The holders are moved out first, so the finger is already free while the controls respond.
    for (const auto& holder : std::exchange(holders, {}))
        release(holder, mayClick ? std::optional(position) : std::nullopt);
}

void Finger::tellListeners(Node& scene, void (Layer::*handler)(Vec2)) const {
    tellLayers(scene, [&](Layer& layer) {
        if (layer.touchListener.enabled)
            (layer.*handler)(position);
    });
}

} // namespace engine
