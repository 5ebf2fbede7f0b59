#include "game/promotion/RingAlert.h"

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "game/core/AdmobHelper.h"
#include "game/popups/Popups.h"
#include "game/promotion/RingAlert_MoreGame.h"

namespace game {
namespace {

constexpr int slotCount = 5;
/// More than a PNG file of the most pixels that a picture may have takes, even stored without compression. A cache
/// file that is larger, or is not a plain file, is never read, and counts as broken.
constexpr uintmax_t mostPosterBytes = uintmax_t(Image::mostPixels) * 5;

bool isWide(Vec2 size) {
    return size.x > size.y;
}

bool isOpen() {
    return globals.AlertIndex == PosterMode::Open;
}

/// The slot on show, 1 to 5; the first for anything else.
int currentSlot() {
    const int turn = settings().getInt(SettingsKeys::getPosterTurnIndex);
    return turn >= 1 && turn <= slotCount ? turn : 1;
}

} // namespace

RingAlert::RingAlert() : slot(currentSlot()) {
    textures().purge();
    debugLog("PopupShow2");
    posterCloseButton.pressZoom = 0.01;
    posterCloseButton.onClick = [this] { onwebClose(); };
    if (!isOpen() || !AdmobHelper::isInternetConnected())
        return;
    client.requestListFromServer(PromotionClient::bannerList,
                                 {.member = format("banner%d", slot),
                                  .fields = {"bannerlandscape", "bannerportrait", "ituneslink"},
                                  .isWanted = isOpen,
                                  .onStoring = [](const std::string& path) { debugLog("Path= %s", path.c_str()); },
                                  .onList = [this](const auto& posters) { onBannerListResponse(posters); },
                                  .onFailed = [this] { dismiss(); },
                                  .onUnusable = [this] { passOver(); }});
}

void RingAlert::onBannerListResponse(const std::vector<PromotionClient::Entry>& posters) {
    if (!posters.empty()) {
        const auto& [landscapeURL, portraitURL, link] = posters.back();
        globals.webPosterURL = isLandscape() ? landscapeURL : portraitURL;
        globals.webPosterGameLink = link;
    }
    // The cached picture belongs to the old link, and must never be shown with the new one.
    if (settings().getString(SettingsKeys::webPosterGameLink(slot)) != globals.webPosterGameLink)
        settings().set(SettingsKeys::isWebPosterLoadedInCache(slot), false);
    settings().set(SettingsKeys::webPosterGameLink(slot), globals.webPosterGameLink);

    if (settings().getBool(SettingsKeys::isWebPosterLoadedInCache(slot)))
        return showFromCache();
    downloadPoster();
}

void RingAlert::downloadPoster() {
    client.getProfilePictureFromServer(
        globals.webPosterURL, Image::mostPixels, shownSize(),
        [this](auto picture) { onPosterImageResponse(std::move(picture)); }, [this] { passTurn(); });
}

void RingAlert::onPosterImageResponse(std::shared_ptr<Texture> picture) {
    if (!isOpen())
        return;
    slideIn(std::move(picture), [this] { generatePosterImage(); });
}

void RingAlert::showFromCache() {
    const std::filesystem::path file = files().writablePath(cacheFile());
    runAside(*this, [this, file, shown = shownSize()](const auto& stop) -> Callback {
        const std::string bytes = readWhole(file, mostPosterBytes);
        auto picture = Texture::decode(bytes, Image::mostPixels, shown, stop);
        // One kept while the screen stood the other way round has the other poster's shape.
        const bool isTurned = picture && isWide(*Image::measure(bytes)) != isWide(shown);
        return [this, picture, isTurned] { onCachedPicture(picture, isTurned); };
    });
}

void RingAlert::onCachedPicture(std::shared_ptr<Texture> picture, bool isTurned) {
    if (isTurned)
        return downloadPoster();
    if (picture) {
        isPictureKept = true;
        return slideIn(std::move(picture), [] {});
    }
    for (int anySlot = 1; anySlot <= slotCount; ++anySlot)
        settings().set(SettingsKeys::isWebPosterLoadedInCache(anySlot), false);
    globals.webPosterGameLink.clear();
    onwebCloseDelay();
}

void RingAlert::slideIn(std::shared_ptr<Texture> picture, Callback onArrival) {
    // One popup at a time: this poster keeps its turn for a later visit.
    if (isAnotherPopupUp())
        return dismiss();
    globals.isWebPosterLoaded = WebPopupState::PosterOnScreen;
    add<Sprite>("black_screen.png", grid.fullScreen(-1, transparent)).run(fadeTo(1_s, 145));
    posterSprite.setTexture(std::move(picture));
    posterSprite.visible = true;
    posterSprite.run(sequence(moveTo(0.4_s, grid(512, 414)), moveTo(0.2_s, grid(512, 354)),
                              moveTo(0.2_s, grid(512, 384)), call(std::move(onArrival))));
}

void RingAlert::generatePosterImage() {
    Canvas canvas(shownSize());
    canvas.add({.texture = posterSprite.texture().get(), .transform = Transform::placing({}, canvas.size)});
    savePictureAside(canvas, cacheFile(), ImageFormat::Png, *this, [this](bool isStored) {
        isPictureKept = isStored;
        markCached();
    });
}

void RingAlert::markCached() const {
    // A close during the slide-in comes before the save.
    if (isClosing && isPictureKept)
        settings().set(SettingsKeys::isWebPosterLoadedInCache(slot), true);
}

void RingAlert::onTouchesBegan(Vec2 touchPoint) {
    if (!isOpen() || !posterSprite.visible || !posterSprite.hit(touchPoint) || globals.AlertIndexEx != AlertKind::None)
        return;
    play(sound::click);
    globals.webPosterGameLink = settings().getString(SettingsKeys::webPosterGameLink(slot));
    AdmobHelper::showMoreApps(globals.webPosterGameLink);
    debugLog("Request to: %s", globals.webPosterGameLink.c_str());
}

void RingAlert::onwebClose() {
    play(sound::click);
    touchListener.enabled = false;
    posterCloseButton.enabled = false;
    isClosing = true;
    markCached();
    passTurn();
    posterSprite.run(sequence(moveTo(0.3_s, grid(512, 414)), moveTo(0.3_s, grid(512, 354)),
                              moveTo(0.4_s, grid(512, -1500)), call([this] { onwebCloseDelay(); })));
}

// A slot that has nothing to show would otherwise keep its turn, and no poster would show again.
void RingAlert::passTurn() const {
    settings().set(SettingsKeys::getPosterTurnIndex, slot < slotCount ? slot + 1 : 1);
}

void RingAlert::passOver() {
    passTurn();
    dismiss();
}

void RingAlert::onwebCloseDelay() {
    globals.isWebPosterLoaded = isAnotherPopupUp() ? WebPopupState::Idle : WebPopupState::Closed;
    dismiss();
}

bool RingAlert::isAnotherPopupUp() {
    return isAlertOpen() || (parent() && RingAlert_MoreGame::isShownIn(*parent()));
}

void RingAlert::handBack() {
    globals.AlertIndex = PosterMode::None;
    if (!isAnotherPopupUp())
        signalPopupClosed();
}

void RingAlert::dismiss() {
    handBack();
    removeFromParent();
}

} // namespace game
