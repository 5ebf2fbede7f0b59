#pragma once

#include "game/core/GridLayer.h"
#include "game/promotion/PromotionClient.h"

namespace game {

/// The more-games popup: a scrolling list of the maker's games. The first one of a run, which the title keeps out
/// of sight, fetches the list and its icons one by one; every later one is built from what that has fetched.
class RingAlert_MoreGame : public GridLayer {
public:
    RingAlert_MoreGame();

    /// Whether `scene` shows one that has not closed yet.
    static bool isShownIn(Node& scene);

    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint); }

private:
    void connect();
    void onMoreGamesListResponse(const std::vector<PromotionClient::Entry>& games);
    void requestNextIcon();
    void onGameIconImageResponse(std::shared_ptr<Texture> icon);
    void buildPanel();
    void addTile(Node& list, int index);
    void popIn();
    void onwebMoreApp(int index) const;
    void onwebClose();
    void onwebCloseDelay();

    const PromotionClient client{*this};
    Layer* connectingLayer = nullptr;
    Sprite* dimSprite = nullptr;
    Sprite* gamesPanel = nullptr;
    std::vector<Sprite*> gameIcons;
    int iconDownloadIndex = 0;
};

} // namespace game
