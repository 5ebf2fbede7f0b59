/*
 * Runs the title from the intro to the choice of a game. The constructor starts the idle
 * animations and the promotions, then covers everything with the intro and turns touches off. When
 * the intro ends, the entry animation plays and sets titleReady, which the back key, the new
 * game's icon and the return of touches after a poster wait for. Play then leads to the selection
 * screen or, if a game is saved, to a panel that offers both. Posters report through
 * globals.isWebPosterLoaded, which checkSchedule reads.
 */
#include "game/title/Splash.h"

#include "engine/particles/Particles.h"
#include "engine/storage/Files.h"
#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"
#include "game/promotion/RingAlert.h"
#include "game/title/LoadingOverlay.h"

namespace game {
namespace {

/// A stored more-games list of no more bytes than this lists nothing.
constexpr size_t emptyListBytes = 15;

// Takes four times the quarter and ends upright, so that it repeats without a jump.
Action rock(Seconds quarter, float degrees) {
    return sequence(rotateTo(quarter, degrees), rotateTo(quarter, 0), rotateTo(quarter, -degrees),
                    rotateTo(quarter, 0));
}

} // namespace

Splash::Splash() : GameScreen(BannerMode::Hide, 5) {
    globals.LevelNumber = 0;
    animateArt();
    ForMoreAlert();
    promote();
    newGameFrame.requestNewGameIconWeb();
    Generatebird();
}

void Splash::animateArt() {
    const float full = grid.minScale;
    titleSprite.run(forever(rock(1_s, 1), wait(1_s)));
    // The rocking above takes 4 seconds and rests for 1. This loop waits for 4 and squashes for 1,
    // so the two take turns as long as both last 5 seconds.
    titleSprite.run(forever(wait(4_s), scaleTo(0.5_s, {full, 0.96f * full}), scaleTo(0.5_s, 0.98f * full)));
    playButton.run(forever(rock(0.3_s, 3)));
    playLabel.run(forever(rock(0.3_s, 3)));
    playLabel.run(forever(scaleTo(0.6_s, {1, 0.95}), scaleTo(0.6_s, 1)));
    rateButton.run(forever(scaleTo(0.5_s, 0.96f * full), scaleTo(0.2_s, {0.9f * full, full})));
    rateButton.run(after(2_s, moveTo(2_s, grid(100, 700), bounceOut)));
    moreGamesSprite.run(after(2_s, moveTo(2_s, grid(427, 144), bounceOut)));
}

/// A more-games popup that nobody can see fetches the list while the title shows.
void Splash::ForMoreAlert() {
    if (isPlayGoogleAccountIndex == 1 && AdmobHelper::isInternetConnected())
        addMoreGamesPopup().visible = false;
}

void Splash::promote() {
    // Whatever an earlier title left here, no poster is on this one yet.
    globals.isWebPosterLoaded = WebPopupState::Idle;
    // The flag flips with each title, so one title calls loadChartBoost and the next goes on to
    // the poster.
    globals.isLoadChartBoost = !globals.isLoadChartBoost;
    if (!globals.isLoadChartBoost)
        return AdmobHelper::loadChartBoost();
    debugLog("PopupShow");
    if (!AdmobHelper::isInternetConnected())
        return;
    debugLog("PopupShow1");
    globals.isSplash = true;
    globals.AlertIndex = PosterMode::Open;
    add<RingAlert>(popup::webPoster);
}

void Splash::Generatebird() {
    TouchStatus(false);
    // The timer belongs to the title, as the overlay has already removed itself when it calls
    // this.
    const auto onEnd = [this] { scheduleOnce(0.1_s, [this] { EntryEffect(); }); };
    add<LoadingOverlay>(LoadingOverlay::Over{*this, onEnd}, {.z = 15});
}

void Splash::EntryEffect() {
    titleSprinkleMachine.run(moveTo(1_s, grid(791, 679)));
    // The sprinkles wait for the machine to arrive. The fall lasts longer than the growth, so
    // titleReady is set 2 seconds after this method starts.
    titleSprinkles.run(
        after(1_s, together(moveTo(1_s, {204, 387}), scaleTo(0.5_s, 1)), call([this] { titleReady = true; })));
}

void Splash::checkSchedule() {
    GameScreen::checkSchedule();
    if (globals.isWebPosterLoaded == WebPopupState::PosterOnScreen) {
        // If the poster closes before the title is ready, the state stays Closed and touches wait
        // for titleReady. Going back to Idle makes the switch happen once for each poster.
        TouchStatus(false);
    } else if (globals.isWebPosterLoaded == WebPopupState::Closed && titleReady) {
        globals.isWebPosterLoaded = WebPopupState::Idle;
        TouchStatus(true);
    }
}

void Splash::onTouchesBegan(Vec2 touchPoint) {
    debugLog("Began: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
    if (moreGamesSprite.hit(touchPoint))
        onMoreGames();
    if (continuePanel.visible)
        tapContinuePanel(touchPoint);
    if (titleReady)
        newGameFrame.tap(touchPoint);
}

void Splash::onKeyReleased() {
    if (!menuBar.enabled || !titleReady)
        return;
    play(sound::click);
    AdmobHelper::isAvailAd();
    openAlert(AlertKind::Exit, popup::exitAlert);
}

void Splash::onPlay() {
    play(sound::sparkle);
    TouchStatus(false);
    playButton.add<Particles>("successSparkle_small.plist", {{85, 75}});
    globals.isSplash = false;
    // A poster yet to come would only be dropped when it came, and its picture would hold up those of what follows
    // as it decoded.
    if (Node* poster = childWithTag(popup::webPoster.tag))
        poster->removeFromParent();
    playButton.run(pulse(0.2_s, grid.minScale, 0.96));
    if (ScreenManager::hasSavedGame())
        slideInContinuePanel();
    else
        run(after(0.4_s, call(ScreenManager::onSelectionScreen)));
}

void Splash::slideInContinuePanel() {
    // On a wide screen Play lies under the panel's New game, and would take its touches.
    playButton.enabled = false;
    // The panel starts a screen's height up, appears after 1 second and lands at 1.5, just as the
    // alert begins to wobble. Touches, which onPlay turned off, come back after the wobble.
    continuePanel.position = grid(0, 768);
    continuePanel.run(after(1_s, show(), moveTo(0.5_s, {0, 0})));
    continueAlert.run(after(1.5_s, wobble(0.5_s, 0.5_s, grid.minScale, 0.95), touches(true)));
}

void Splash::tapContinuePanel(Vec2 touchPoint) {
    if (startButton.hit(touchPoint)) {
        play(sound::click);
        ScreenManager::onSelectionScreen();
    } else if (continueButton.hit(touchPoint)) {
        play(sound::click);
        // Without this a second tap could start the half-second pulse, and the saved game, again.
        TouchStatus(false);
        continueButton.run(sequence(pulse(0.5_s, 1, 0.95), call([this] { continueGame(); })));
    }
}

void Splash::continueGame() {
    ScreenManager::onScreen(settings().getInt(SettingsKeys::youLeftAt));
}

void Splash::onSound() {
    soundButton.run(pulse(0.2_s, grid.minScale, 1.05));
    play(sound::click);
    soundSwitch.toggle();
}

void Splash::onRateUs() {
    // The wait on the background keeps a double tap from opening the store twice.
    if (background.isRunningActions())
        return;
    play(sound::click);
    background.run(wait(0.3_s));
    rateButton.run(
        sequence(pulse(0.15_s, grid.minScale, 1.05), call([] { AdmobHelper::showMoreApps(storeGamePageURL); })));
}

void Splash::onSocial() {
    infoButton.run(pulse(0.2_s, grid.minScale, 1.05));
    play(sound::click);
    openAlert(AlertKind::Social, popup::socialAlert);
}

void Splash::onMoreGames() {
    moreGamesSprite.run(pulse(0.2_s, grid.minScale, 1.05));
    play(sound::click);
    // The popup needs a connection, loaded images and a stored list of at least 16 bytes. Failing
    // one of them, the developer's store page opens instead.
    if (AdmobHelper::isInternetConnected() && globals.isLoadedAllImageFromServer &&
        files().read(PromotionClient::moreGamesList.file).size() > emptyListBytes) {
        globals.isLoadMoreGames = true;
        openMoreGamesPopup();
    } else {
        AdmobHelper::showMoreApps(storeDeveloperPageURL);
    }
}

} // namespace game
