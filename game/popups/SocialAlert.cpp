/*
 * Opens the alert with a wobble, then turns a tap into a link or a close. Taps are ignored while
 * the picture runs an action, so neither the opening nor the closing can be interrupted. Following
 * a link turns touches off for the button's animation and on again just before the page opens,
 * leaving the alert usable afterwards.
 */
#include "game/popups/SocialAlert.h"

#include "engine/platform/Platform.h"

namespace game {

SocialAlert::SocialAlert() {
    play({"popup_open.mp3"});
    Sprite& privacyButton = socialButtons.back().button;
    Sprite& privacyBlink = privacyButton.add<Sprite>("privacy1.png", hidden({privacyButton.centre()}));
    privacyBlink.run(forever(wait(0.2_s), show(), wait(0.2_s), hide()));
    alertPicture.scale = 0;
    alertPicture.run(after(0.2_s, wobble(0.5_s, 0.3_s, grid.minScale, 0.95)));
}

void SocialAlert::onTap(Vec2 touchPoint) {
    if (alertPicture.isRunningActions())
        return;
    if (closeButton.hit(touchPoint))
        return close();
    for (const Link& link : socialButtons)
        if (link.button.hit(touchPoint))
            follow(link);
}

void SocialAlert::close() {
    const float full = grid.minScale;
    play(sound::click);
    TouchStatus(false);
    closeButton.run(pulse(0.2_s, 1, 0.92));
    alertPicture.run(after(0.4_s, scaleTo(0.5_s, {0.95f * full, full}), scaleTo(0.5_s, {full, 0.95f * full}), hide(),
                           wait(0.5_s), call([this] { closeRingAlertDelay(); })));
}

void SocialAlert::follow(const Link& link) {
    play(sound::click);
    TouchStatus(false);
    // The delayed call keeps a reference to the link, so callers must pass an element of
    // socialButtons, not a temporary.
    link.button.run(
        sequence(pulse(0.2_s, 1, 0.9), wait(0.1_s), touches(true), call([&link] { platform().openUrl(link.url); })));
}

} // namespace game
