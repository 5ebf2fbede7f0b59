/*
 * Moves a content node up and down behind a clipped window. While a finger is down, drag moves the
 * content and glide measures its speed at each frame; after release, glide spends that speed and
 * pulls the content back from beyond its ends. Both rely on overshoot, the signed distance past
 * the nearer end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A finger that wobbles by less than this is still tapping.
constexpr float dragThreshold = 12;
constexpr float stretchPastEnd = 0.35;
constexpr float springBack = 0.18;
constexpr float friction = 0.05;
constexpr float frictionPastEnd = 0.4;

} // namespace

ScrollView::ScrollView(Extent extent) : topY(extent.window.y - extent.contentHeight) {
    size = extent.window;
    content.position.y = lastFrameY = topY;
    scheduleEveryFrame("glide", [this] { glide(); });
}

void ScrollView::paint(Canvas& canvas, const Transform& parentToScreen) const {
    const Rect outer = canvas.clip;
    canvas.clip = outer.intersection(parentToScreen.bounds(boundingBox()));
    Node::paint(canvas, parentToScreen);
    canvas.clip = outer;
}

void ScrollView::press(Vec2 point) {
    grip = Grip::Resting;
    finger = fromScreen(point);
    speed = 0;
}

bool ScrollView::drag(Vec2 point) {
    const Vec2 travel = fromScreen(point) - finger;
    if (grip != Grip::Dragging && std::hypot(travel.x, travel.y) < dragThreshold)
        return false;
    grip = Grip::Dragging;
    // The finger's reference point stays put below the threshold, so the first real drag also
    // makes up the distance covered until then.
    finger = finger + travel;
    const float before = overshoot();
    content.position.y += travel.y;
    // Only 35% of the movement past an end is kept: pulling 10 points beyond it takes back 6.5 and
    // leaves 3.5.
    content.position.y -= (overshoot() - before) * (1 - stretchPastEnd);
    return true;
}

void ScrollView::glide() {
    if (grip == Grip::None) {
        speed *= 1 - (overshoot() == 0 ? friction : frictionPastEnd);
        content.position.y += speed - overshoot() * springBack;
    } else {
        // Averaging with the last frame's movement smooths the speed, and lets it die away while
        // the finger rests.
        speed = (speed + content.position.y - lastFrameY) / 2;
    }
    lastFrameY = content.position.y;
}

float ScrollView::overshoot() const {
    // A window of 600 over content of 1000 allows -400 to 0. Content shorter than the window makes
    // topY positive; the max then keeps the bounds in the order that clamp requires and pins the
    // content to topY.
    return content.position.y - std::clamp(content.position.y, topY, std::max(topY, 0.f));
}

} // namespace engine
