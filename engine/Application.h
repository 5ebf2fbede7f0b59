#pragma once

#include "engine/platform/View.h"

namespace engine {

/// What the engine runs. All of it is called on the main loop.
class Application {
public:
    virtual ~Application() = default;

    virtual DrawingAttributes drawingAttributes() const = 0;
    /// The visible size on which pictures are drawn at their size in points.
    virtual Vec2 designSize() const = 0;

    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
