/*
 * Pairs each button with the address it opens, so that the touch code can walk one array. Members
 * are built in declaration order, and alertPicture must stay ahead of the buttons that are added
 * to it.
 */
#pragma once

#include "game/popups/RingAlertExtra.h"

namespace game {

/// Links to the maker's pages and the privacy policy.
class SocialAlert : public RingAlertExtra {
public:
    SocialAlert();

private:
    struct Link {
        Sprite& button;
        const char* url;
    };

    void onTap(Vec2 touchPoint) override;
    void close();
    void follow(const Link& link);

    Sprite& alertPicture = addAlertPicture("social_media_alert.png");
    // The privacy entry must stay last: the constructor finds it with back() to make it blink.
    std::array<Link, 4> socialButtons{{
        {alertPicture.add<Sprite>("BT_facebook.png", {.position = {122, 135}}), facebookPageURL},
        {alertPicture.add<Sprite>("BT_twitter.png", {.position = {247, 135}}), twitterPageURL},
        {alertPicture.add<Sprite>("BT_youtube.png", {.position = {372, 135}}), videoChannelURL},
        {alertPicture.add<Sprite>("privacy.png", {.position = {247, 55}}), privacyPolicyURL},
    }};
    Sprite& closeButton = alertPicture.add<Sprite>("web_close.png", {.position = {475, 322}});
};

} // namespace game
