#pragma once

#include "engine/scene/Geometry.h"

namespace engine {

/// A node that takes a touch for itself. Points are points of the screen.
class Control {
public:
    virtual void press(Vec2 point) = 0;
    /// Returns true to take the touch away from the controls inside this one.
    virtual bool drag(Vec2 point) = 0;
    /// `inside` is false when the finger has left the control, or the touch was broken off.
    virtual void release(bool inside) = 0;

protected:
    ~Control() = default;
};

} // namespace engine
