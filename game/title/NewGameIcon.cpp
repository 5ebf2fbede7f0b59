/*
 * Fetches one promoted game's icon and shows it in a frame that opens the store link when tapped.
 * A request goes from the list to the picture to the texture, each step started by the answer to
 * the one before. The links and the finished texture live in globals, so a later title can show
 * the icon without fetching it again.
 */
#include "game/title/NewGameIcon.h"

#include "game/core/AdmobHelper.h"

namespace game {
namespace {

std::string& singleGameIconURL() {
    return globals.webStrIconURL1[1];
}

std::string& singleGameStoreLink() {
    return globals.webStrMoregameURL1[1];
}

} // namespace

NewGameIcon::NewGameIcon() : Sprite("web_New_Game_Frame.png") {
    add<Sprite>("web_rays.png", {.position = centre(), .z = -2}).run(spinForever(4_s));
    run(forever(pulse(0.25_s, DesignGrid().minScale, 0.95)));
}

void NewGameIcon::requestNewGameIconWeb() {
    if (globals.isNewGameTextureLoaded)
        showIcon();
    else if (AdmobHelper::isInternetConnected())
        client.requestListFromServer(PromotionClient::singleGameList,
                                     {.member = "singlegame",
                                      .fields = {"icon", "ituneslink"},
                                      .onList = [this](const auto& games) { onSingleGameListResponse(games); }});
}

void NewGameIcon::onSingleGameListResponse(const std::vector<PromotionClient::Entry>& games) {
    for (int index = 0; const PromotionClient::Entry& game : games) {
        // Each entry overwrites the one before, so the last game listed gives the icon and the
        // link.
        singleGameIconURL() = game[0];
        singleGameStoreLink() = globals.webIconLink_Stable = game[1];
        debugLog("URL Value icon is%d: %s", index++, singleGameIconURL().c_str());
    }
    client.getProfilePictureFromServer(singleGameIconURL(), PromotionClient::mostIconPixels,
                                       newGameIcon.size * newGameIcon.scale * DesignGrid().minScale,
                                       [this](auto icon) { onNewGameIconImageResponse(std::move(icon)); });
}

void NewGameIcon::onNewGameIconImageResponse(std::shared_ptr<Texture> icon) {
    // Splash::onPlay clears this flag, so an icon that arrives after Play is dropped and is not
    // marked as loaded.
    if (!globals.isSplash)
        return;
    globals.webNewGameTexture = std::move(icon);
    globals.isNewGameTextureLoaded = true;
    showIcon();
}

void NewGameIcon::showIcon() {
    newGameIcon.setTexture(globals.webNewGameTexture);
    visible = true;
}

void NewGameIcon::tap(Vec2 touchPoint) const {
    if (!visible || !hit(touchPoint))
        return;
    play(sound::click);
    AdmobHelper::showMoreApps(singleGameStoreLink());
}

} // namespace game
