/*
 * Decides ten times a second what the banner slot shows. apply records the mode in a global, tells
 * the host and adds the layer; tick then reads the globals, and picks a house banner when banners
 * are allowed but the network is down or `IsBannerShow` is set. The rotation counters are global
 * too, so a new scene's slot carries on where the last one stopped.
 */
#include "game/promotion/MyAds.h"

#include "engine/platform/Platform.h"
#include "game/core/AdmobHelper.h"
#include "game/popups/Popups.h"

namespace game {
namespace {

struct HouseLink {
    const char* logLine;
    const char* url;
};

// BannerNo - 1 indexes both this table and houseBanners, so their order must match.
constexpr std::array<HouseLink, 3> houseLinks{
    {{"Open Link 1", houseBannerGameURL1}, {"Open Link 2", storeGamePageURL}, {"Open Link3", houseBannerGameURL3}}};
constexpr int bannerCount = houseLinks.size();
// At 0.1 second a tick, a house banner stays for 6 seconds.
constexpr int ticksPerBanner = 60;

static_assert(AccountNo == 1, "the package holds only the first set of house banners");

} // namespace

void MyAds::apply(BannerMode mode, Node& scene) {
    if (mode == BannerMode::None)
        return;
    globals.AdManage = mode == BannerMode::Hide;
    globals.AdManage ? AdmobHelper::hideAd() : AdmobHelper::showAd();
    scene.add<MyAds>(popup::bannerSlot);
}

MyAds::MyAds() {
    for (const std::string& picture : frames("banner_ad_%d.png", bannerCount))
        houseBanners.push_back(&add<Sprite>(picture, {stripCentre, grid.minScale}));
    bannerHitBox.opacity = transparent;
    showHouseBanner(false);
    schedule("tick", 0.1_s, [this] { tick(); });
}

void MyAds::tick() {
    bannerBlock.visible = !globals.AdManage;
    const bool networkBanner = !globals.AdManage && AdmobHelper::isInternetConnected() && !globals.IsBannerShow;
    const bool houseBanner = !globals.AdManage && !networkBanner;
    networkBanner ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    // The count goes up only while a house banner is due, so time given to the network banner does
    // not shorten its turn.
    if (houseBanner && ++globals.BannerSec == ticksPerBanner)
        rotate();
    showHouseBanner(houseBanner);
}

// Both numbers stay within 1 to 3, BannerNo one ahead. From WhichGame 1 they become 2 and 3, then
// 3 and 1, then 1 and 2.
void MyAds::rotate() {
    globals.BannerSec = 0;
    globals.WhichGame = globals.WhichGame % bannerCount + 1;
    globals.BannerNo = globals.WhichGame % bannerCount + 1;
}

void MyAds::showHouseBanner(bool shown) {
    getItBadge.opacity = shown ? opaque : transparent;
    for (Sprite* banner : houseBanners) {
        banner->opacity = getItBadge.opacity;
        banner->visible = banner == houseBanners[globals.BannerNo - 1];
    }
}

void MyAds::onTouchesBegan(Vec2 touchPoint) {
    // The badge's opacity doubles as the sign that a house banner is on show; without one, a tap
    // opens nothing.
    if (!bannerHitBox.hit(touchPoint) || getItBadge.opacity == transparent)
        return;
    const HouseLink& link = houseLinks[globals.BannerNo - 1];
    play(sound::click);
    debugLog("Banner no is %d", globals.BannerNo);
    debugLog("%s", link.logLine);
    platform().openUrl(link.url);
}

void MyAds::onTouchesEnded(Vec2 touchPoint) {
    logMove(bannerBlock.fromScreen(touchPoint));
    debugLog("temp: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

} // namespace game
