#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The alert layer. Each kind of alert derives from it.
class RingAlertExtra : public GridLayer {
public:
    /// Makes the alert that `AlertIndexEx` names.
    static std::unique_ptr<RingAlertExtra> create();

    void onTouchesBegan(Vec2 touchPoint) final;

protected:
    /// Adds the dim and, in the middle of it, the alert's picture.
    Sprite& addAlertPicture(const std::string& picture);
    void TouchStatus(bool on) { touchListener.enabled = on; }
    Action touches(bool on);
    /// From here on the alert ignores touches.
    void endAlert();
    /// Hands control back to the scene.
    void closeRingAlertDelay();

private:
    virtual void onTap(Vec2 /*touchPoint*/) {}

    /// The alert's own copy, as another alert may open and close over it.
    AlertKind alertKind = globals.AlertIndexEx;
};

} // namespace game
