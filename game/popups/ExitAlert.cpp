/*
 * Builds the answer to the back key in one of two forms, picked by `onTitle`, and acts on the taps
 * that the base class lets through. Closing hands control back to the scene after a short delay;
 * leaving either quits or changes scene at once. Both call endAlert first, so further taps are
 * ignored while the delay runs.
 */
#include "game/popups/ExitAlert.h"

#include "engine/Engine.h"
#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"

#include <utility>

namespace game {

ExitAlert::ExitAlert() {
    debugLog("ex-init1");
    Sprite& alertPicture = addAlertPicture(onTitle ? "Alert_Exit2.png" : "Alert_Exit.png");
    debugLog("ex-init2");
    addMenuItem(alertPicture);
    alertPicture.run(pulse(0.2_s, grid.minScale, 1.1));
}

// The title form leaves rateUsButton null, which is why onTap tests it before asking for a hit.
void ExitAlert::addMenuItem(Sprite& alertPicture) {
    if (onTitle) {
        leaveButton = &alertPicture.add<Sprite>("BT_Yes.png", {.position = {170, 85}});
        closeButton = &alertPicture.add<Sprite>("BT_No.png", {.position = {330, 85}});
    } else {
        closeButton = &alertPicture.add<Sprite>("web_close.png", {.position = {468, 325}});
        leaveButton = &alertPicture.add<Sprite>("BT_not_now.png", {.position = {170, 85}});
        rateUsButton = &alertPicture.add<Sprite>("BT_rate-us.png", {.position = {330, 85}});
    }
}

void ExitAlert::onTap(Vec2 touchPoint) {
    if (closeButton->hit(touchPoint)) {
        play(sound::click);
        endAlert();
        scheduleOnce(0.25_s, [this] { closeRingAlertDelay(); });
    } else if (leaveButton->hit(touchPoint)) {
        leave();
    } else if (rateUsButton && rateUsButton->hit(touchPoint)) {
        play(sound::click);
        AdmobHelper::showMoreApps(storeGamePageURL);
    }
}

void ExitAlert::leave() {
    endAlert();
    // Silence has to come first: it stops all effects, and would cut off the click as well.
    play(sound::silence);
    play(sound::click);
    if (onTitle)
        return quit();
    visible = false;
    ScreenManager::onSelectionScreen();
}

void ExitAlert::quit() {
    // The flag is read and cleared in one step, so this attempt spends it. If it was already
    // false, the game ends without asking for an ad.
    if (!std::exchange(globals.isAvail, false))
        return endApplication();
    // The host ends the game when its interstitial is over.
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
}

} // namespace game
