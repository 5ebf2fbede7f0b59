/*
 * Creates the alert that the shared `AlertIndexEx` asks for, and gives the kinds their common
 * touch filter, picture and ending. Taps reach a derived alert while its own `alertKind` is set.
 * endAlert clears that copy together with the global; closeRingAlertDelay also signals the scene
 * and takes the layer away.
 */
#include "game/popups/RingAlertExtra.h"

#include "game/popups/ExitAlert.h"
#include "game/popups/LastScreenAlert.h"
#include "game/popups/LoadingInterlude.h"
#include "game/popups/Popups.h"
#include "game/popups/SocialAlert.h"

namespace game {

std::unique_ptr<RingAlertExtra> RingAlertExtra::create() {
    switch (globals.AlertIndexEx) {
    case AlertKind::LastScreen:
        return std::make_unique<LastScreenAlert>();
    case AlertKind::Social:
        return std::make_unique<SocialAlert>();
    case AlertKind::Exit:
        return std::make_unique<ExitAlert>();
    case AlertKind::LoadingInterlude:
        return std::make_unique<LoadingInterlude>();
    case AlertKind::None:
        break;
    }
    // With no kind set the caller still gets a layer rather than null, and that layer ignores
    // touches.
    return std::make_unique<RingAlertExtra>();
}

void RingAlertExtra::onTouchesBegan(Vec2 touchPoint) {
    if (alertKind != AlertKind::None)
        onTap(touchPoint);
}

Sprite& RingAlertExtra::addAlertPicture(const std::string& picture) {
    add<Sprite>("black_screen.png", grid.fullScreen(0, 180));
    return add<Sprite>(picture, grid.uniform(512, 384));
}

Action RingAlertExtra::touches(bool on) {
    return call([this, on] { TouchStatus(on); });
}

void RingAlertExtra::endAlert() {
    globals.AlertIndexEx = alertKind = AlertKind::None;
}

void RingAlertExtra::closeRingAlertDelay() {
    endAlert();
    signalPopupClosed();
    // Removal stays the last step, as the layer should not be used once its parent has let it go.
    removeFromParent();
}

} // namespace game
