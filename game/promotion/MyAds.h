#pragma once

#include "game/core/GridLayer.h"

namespace game {

enum class BannerMode { None, Hide, Show };

/// The banner slot: empty, a plate for the host's banner, or the three house banners in turn.
class MyAds : public Layer {
public:
    /// Tells the host and gives `scene` a slot, unless the mode is None.
    static void apply(BannerMode mode, Node& scene);

    MyAds();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesEnded(Vec2 touchPoint) override;

private:
    void tick();
    static void rotate();
    void showHouseBanner(bool shown);

    const DesignGrid grid{isLandscape() ? Vec2{1024, 768} : Vec2{768, 1024}};
    const Vec2 stripCentre{centre().x,
                           bannerAdLocation == BannerLocation::Bottom ? 50 * grid.scaleY : size.y - 51 * grid.scaleY};
    Sprite& bannerBlock =
        add<Sprite>(isLandscape() ? "block_landscape.png" : "block_portraint.png", hidden({stripCentre, grid.stretch}));
    std::vector<Sprite*> houseBanners;
    Sprite& bannerHitBox = add<Sprite>("banner_touch.png", {stripCentre, grid.minScale, 1});
    Sprite& getItBadge = bannerHitBox.add<Sprite>("BT_get_it.png", {.position = {630, 42}});
};

} // namespace game
