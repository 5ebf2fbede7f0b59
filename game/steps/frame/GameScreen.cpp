#include "game/steps/frame/GameScreen.h"

#include "engine/particles/Emitter.h"
#include "game/core/AdmobHelper.h"
#include "game/popups/RingAlertExtra.h"
#include "game/promotion/RingAlert_MoreGame.h"

namespace game {

GameScreen::GameScreen(BannerMode banner, int menuZ) : menuBar(add<Menu>({.z = menuZ})) {
    MyAds::apply(banner, *this);
    scheduleEveryFrame("checkSchedule", [this] { checkSchedule(); });
}

// A timeline can bring touches back while a popup is open, as a bowl that is picked up or the end of the title's
// intro does, and the popup would have the scene played under it. It brings them back itself when it closes.
void GameScreen::TouchStatus(bool on) {
    if (!on || !isPopupOpen())
        touchListener.enabled = menuBar.enabled = on;
}

Action GameScreen::touches(bool on) {
    return call([this, on] { TouchStatus(on); });
}

void GameScreen::checkSchedule() {
    if (globals.RingIndex == PopupSignal::Closed) {
        globals.RingIndex = PopupSignal::Idle;
        waitingForPopup = false;
        TouchStatus(true);
    }
}

// One selector serves every alert, so one that is still up, even one that is closing, makes way for the new one
// and hands nothing back: the end of the game opens its alert by itself, over whatever the back key opened.
void GameScreen::openAlert(AlertKind kind, const Pose& place) {
    if (const std::shared_ptr<Node> earlier = openedAlert.lock(); earlier && earlier->isLive())
        earlier->removeFromParent();
    TouchStatus(false);
    waitingForPopup = true;
    globals.AlertIndexEx = kind;
    openedAlert = adopt(RingAlertExtra::create(), place).watch();
}

Node& GameScreen::openMoreGamesPopup() {
    TouchStatus(false);
    waitingForPopup = true;
    return addMoreGamesPopup();
}

Node& GameScreen::addMoreGamesPopup() {
    globals.AlertIndex_MoreGame = MoreGamesMode::Open;
    return add<RingAlert_MoreGame>(popup::moreGames);
}

void GameScreen::decodeAhead(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures)
        upcoming.push_back(textures().get(picture));
}

void GameScreen::decodeParticlesAhead(const std::vector<std::string>& files) {
    for (const std::string& file : files)
        for (const Emitter& emitter : Emitter::load(file))
            upcoming.push_back(emitter.picture);
}

void GameScreen::showMoreGames() {
    if (AdmobHelper::isInternetConnected() && globals.isLoadMoreGames)
        openMoreGamesPopup();
    else
        AdmobHelper::showMoreApps(storeDeveloperPageURL);
}

} // namespace game
