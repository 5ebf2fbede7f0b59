#pragma once

#include "engine/input/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that acts when a touch that began on it is released on it.
class Button : public Sprite, public Control {
public:
    using Sprite::Sprite;

    Callback onClick;
    bool enabled = true;
    /// The share by which the button is drawn larger while it is pressed.
    float pressZoom = 0;

    bool admitsTouch(Vec2) const override { return visible && enabled; }
    void paint(Canvas& canvas, const Transform& parentToScreen) const override;
    void press(Vec2) override { pressed = true; }
    bool drag(Vec2 point) override;
    void release(bool inside) override;

private:
    bool pressed = false;
};

} // namespace engine
