/*
 * Stages the end of the game and the way back to the splash scene. The constructor resets the
 * progress and keeps touches off until the picture has settled. A tap then plays a short button
 * animation, and its action follows as the last step of that timeline.
 */
#include "game/popups/LastScreenAlert.h"

#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

void resetProgress() {
    settings().set(SettingsKeys::youLeftAt, 1);
}

Action jiggle() {
    return sequence(scaleTo(0.25_s, {0.96, 1}), scaleTo(0.25_s, {1, 0.96}), scaleTo(0.25_s, 1));
}

void press(Sprite& button, Callback afterwards) {
    play(sound::click);
    // A second tap during the jiggle restarts it and drops the action still pending, so that
    // action does not run twice. The jiggle's last step restores full size wherever the button was
    // stopped.
    button.stopAllActions();
    button.run(sequence(jiggle(), call(std::move(afterwards))));
}

} // namespace

LastScreenAlert::LastScreenAlert() {
    resetProgress();
    play({"win_contest_music.mp3"});
    TouchStatus(false);
    for (Sprite* button : {&lastHomeButton, &lastRateButton})
        button->run(after(1.1_s, show(), scaleTo(0.5_s, 1), jiggle()));
    // Touches come on after 0.5 + 2 × 0.4 + 0.2 = 1.5 seconds, while the buttons, which appear at
    // 1.1, are still growing.
    lastScreenPicture.run(
        after(0.5_s, sway(), sway(), scaleTo(0.2_s, grid.minScale), touches(true), call(AdmobHelper::loadChartBoost)));
}

void LastScreenAlert::onTap(Vec2 touchPoint) {
    if (lastHomeButton.hit(touchPoint)) {
        press(lastHomeButton, [this] { goHome(); });
        resetProgress();
        TouchStatus(false);
    } else if (lastRateButton.hit(touchPoint)) {
        press(lastRateButton, [] { AdmobHelper::showMoreApps(storeGamePageURL); });
    }
}

void LastScreenAlert::goHome() {
    lastScreenPicture.run(
        sequence(sway(), scaleTo(0.2_s, 0), call([this] { endAlert(); }), call(ScreenManager::onSplash)));
}

Action LastScreenAlert::sway() const {
    const float full = grid.minScale;
    return sequence(scaleTo(0.2_s, {0.96f * full, full}), scaleTo(0.2_s, {full, 0.96f * full}));
}

} // namespace game
