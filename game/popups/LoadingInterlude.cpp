/*
 * Clears up after one step and opens the next: it hides the banner, ends the alert, removes a web
 * poster still in the scene and requests an ad before steps 3, 5, 7 and 9.
 */
#include "game/popups/LoadingInterlude.h"

#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"
#include "game/popups/Popups.h"
#include "game/promotion/MyAds.h"

namespace game {

LoadingInterlude::LoadingInterlude() {
    MyAds::apply(BannerMode::Hide, *this);
    // Waits for a timer because the work needs parent(), and the layer has none while it is being
    // constructed.
    scheduleOnce(0.01_s, [this] { updateLines(); });
}

void LoadingInterlude::updateLines() {
    AdmobHelper::isAvailAd();
    endAlert();
    if (Node* poster = parent()->childWithTag(popup::webPoster.tag))
        poster->removeFromParent();

    const int step = globals.loadingScreenTag;
    if (step == 3 || step == 7)
        AdmobHelper::loadChartBoost();
    if (step == 5 || step == 9)
        AdmobHelper::loadAdmob();
    if (step > 1)
        ScreenManager::onScreen(step);
}

} // namespace game
