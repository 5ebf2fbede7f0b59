#pragma once

#include "game/core/GridLayer.h"
#include "game/promotion/PromotionClient.h"

namespace game {

/// The featured new game's icon in its frame. It stays hidden until there is an icon to show.
class NewGameIcon : public Sprite {
public:
    NewGameIcon();

    /// Shows the icon that this run has fetched, or fetches it.
    void requestNewGameIconWeb();
    void tap(Vec2 touchPoint) const;

private:
    void onSingleGameListResponse(const std::vector<PromotionClient::Entry>& games);
    void onNewGameIconImageResponse(std::shared_ptr<Texture> icon);
    void showIcon();

    const PromotionClient client{*this};
    Sprite& newGameIcon =
        add<Sprite>("web_new_game_icon.png", {.position = centre() + Vec2{0, 13}, .scale = 1.0784314, .z = -1});
};

} // namespace game
