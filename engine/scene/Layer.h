#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size that is placed by its lower left corner and scales about its centre.
/// It hears every touch that no control has taken, and never keeps one from the layers below.
class Layer : public Node {
public:
    Layer();

    struct {
        bool enabled = true;
    } touchListener;

    virtual void onTouchesBegan(Vec2 /*touchPoint*/) {}
    virtual void onTouchesMoved(Vec2 /*touchPoint*/) {}
    virtual void onTouchesEnded(Vec2 /*touchPoint*/) {}
    /// The back key, which is the only one passed on.
    virtual void onKeyReleased() {}

protected:
    Transform toParent() const override;
};

} // namespace engine
