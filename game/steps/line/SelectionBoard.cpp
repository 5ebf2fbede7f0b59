#include "game/steps/line/SelectionBoard.h"

#include <utility>

namespace game {

SelectionBoard::SelectionBoard() {
    add<Sprite>("black_iamge.png", grid.fullScreen());
    for (const Vec2 point : {Vec2{126, 335}, {355, 335}, {236, 219}, {126, 101}, {355, 101}})
        thumbnailBases.push_back(&boardSprite.add<Sprite>("screen7_thumb_base.png", {point}));
}

void SelectionBoard::open(Offer offer, Action whenOpen) {
    for (Sprite* earlier : std::exchange(thumbnails, {}))
        earlier->removeFromParent();
    for (int choice = 1; Sprite * base : thumbnailBases)
        thumbnails.push_back(
            &base->add<Sprite>(format(offer.thumbnails, choice++), {base->centre(), offer.thumbnailScale}));
    openOffer = std::move(offer);
    visible = true;
    run(sequence(scaleTo(0.5_s, 1), std::move(whenOpen)));
}

void SelectionBoard::tap(Vec2 touchPoint) {
    const auto base = std::ranges::find_if(thumbnailBases, [&](const Sprite* it) { return it->hit(touchPoint); });
    if (!openOffer || base == thumbnailBases.end())
        return;
    const Offer offer = *std::exchange(openOffer, std::nullopt);
    play(sound::click);
    offer.onChoice(base - thumbnailBases.begin() + 1);
    run(sequence(scaleTo(0.5_s, 0), hide(), offer.afterwards));
}

} // namespace game
