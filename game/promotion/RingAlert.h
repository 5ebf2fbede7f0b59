#pragma once

#include "engine/ui/Button.h"
#include "game/core/GridLayer.h"
#include "game/core/SettingsKeys.h"
#include "game/promotion/PromotionClient.h"

namespace game {

/// The web poster: one of five posters for another game, downloaded or from its cache file, over the title.
class RingAlert : public GridLayer {
public:
    RingAlert();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint); }

private:
    void onBannerListResponse(const std::vector<PromotionClient::Entry>& posters);
    void downloadPoster();
    void onPosterImageResponse(std::shared_ptr<Texture> picture);
    void showFromCache();
    void onCachedPicture(std::shared_ptr<Texture> picture, bool isTurned);
    void slideIn(std::shared_ptr<Texture> picture, Callback onArrival);
    void generatePosterImage();
    /// The slot counts as cached once its poster has been closed and its file is whole.
    void markCached() const;
    void onwebClose();
    /// The next slot's poster is the one to show on the next visit.
    void passTurn() const;
    /// For a slot with nothing to show.
    void passOver();
    void onwebCloseDelay();
    /// Another popup that is still up hands the title back itself when it closes.
    bool isAnotherPopupUp();
    void handBack();
    void dismiss();
    std::string cacheFile() const { return format("webPoster%d.png", slot); }
    /// In pixels; the poster is drawn no larger than this.
    Vec2 shownSize() const { return posterSprite.size * grid.minScale; }

    const PromotionClient client{*this};
    const int slot;
    bool isPictureKept = false;
    bool isClosing = false;
    Sprite& posterSprite =
        add<Sprite>(isLandscape() ? "web_poster1.png" : "web_posterPortrait.png", hidden(grid.uniform(512, -1500)));
    Button& posterCloseButton =
        posterSprite.add<Button>("web_close.png", {.position = isLandscape() ? Vec2{885, 655} : Vec2{655, 885}});
};

} // namespace game
