#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The board on which the child picks one of five decorations. It takes one choice each time it is opened.
class SelectionBoard : public GridLayer {
public:
    struct Offer {
        /// With the numbers 1 to 5.
        const char* thumbnails;
        float thumbnailScale = 1;
        std::function<void(int choice)> onChoice;
        /// Plays when the board has closed again.
        Action afterwards;
    };

    SelectionBoard();

    /// Has pictures numbered like the choices decoded ahead, the thumbnails of an offer to come or what its choices
    /// bring, so that they show from their first frame.
    void expect(const char* pictures);
    void open(Offer offer, Action whenOpen);
    void tap(Vec2 touchPoint);

    Sprite& boardSprite = add<Sprite>("screen7_alert_baord.png", grid.uniform(512, 384, 1));

private:
    std::vector<Sprite*> thumbnailBases;
    std::vector<Sprite*> thumbnails;
    std::vector<std::shared_ptr<Texture>> expected;
    std::optional<Offer> openOffer;
};

} // namespace game
