#pragma once

#include "engine/input/Control.h"
#include "engine/scene/Node.h"

namespace engine {

/// A window onto taller content, which starts at its top, follows a drag, glides on and bounces at its ends.
class ScrollView : public Node, public Control {
public:
    struct Extent {
        Vec2 window;
        float contentHeight;
    };

    explicit ScrollView(Extent extent);

    Node& content = add<Node>();

    bool admitsTouch(Vec2 point) const override { return visible && hit(point); }
    void paint(Canvas& canvas, const Transform& parentToScreen) const override;
    void press(Vec2 point) override;
    bool drag(Vec2 point) override;
    void release(bool) override { grip = Grip::None; }

private:
    enum class Grip { None, Resting, Dragging };

    void glide();
    float overshoot() const;

    /// The content's y when its top shows; its bottom shows at 0.
    float topY;
    Grip grip = Grip::None;
    Vec2 finger;
    float lastFrameY = 0;
    /// Points a frame.
    float speed = 0;
};

} // namespace engine
