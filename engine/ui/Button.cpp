/*
 * Keeps the button enlarged while a touch stays on it, and runs onClick when the touch ends
 * inside.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::paint(Canvas& canvas, const Transform& parentToScreen) const {
    Sprite::paint(canvas, parentToScreen * Transform::placing(position, pressed ? 1 + pressZoom : 1, 0, position));
}

bool Button::drag(Vec2 point) {
    pressed = hit(point);
    return false;
}

void Button::release(bool inside) {
    pressed = false;
    if (inside && onClick)
        onClick();
}

} // namespace engine
