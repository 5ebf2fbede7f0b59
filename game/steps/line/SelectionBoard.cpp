/*
 * Shows five numbered thumbnails and reports the one that is tapped. An offer is held in openOffer
 * from open() until the first hit, which empties it, so further taps do nothing until the next
 * open(). The follow-up action waits until the board has shrunk away.
 */
#include "game/steps/line/SelectionBoard.h"

#include <utility>

namespace game {

namespace {

constexpr Seconds popping = 0.5_s;

} // namespace

SelectionBoard::SelectionBoard() {
    // Only the board pops in and out: the dim covers the whole screen for as long as the board shows.
    add<Sprite>("black_iamge.png", grid.fullScreen());
    boardSprite.scale = 0;
    // The order of these points sets the choice numbers: the middle one, {236, 219}, is choice 3.
    for (const Vec2 point : {Vec2{126, 335}, {355, 335}, {236, 219}, {126, 101}, {355, 101}})
        thumbnailBases.push_back(&boardSprite.add<Sprite>("screen7_thumb_base.png", {point}));
}

void SelectionBoard::expect(const char* pictures) {
    for (int choice = 1; choice <= std::ssize(thumbnailBases); ++choice)
        expected.push_back(textures().get(format(pictures, choice)));
}

void SelectionBoard::open(Offer offer, Action whenOpen) {
    // Thumbnails are children of the bases, which stay, so those of an earlier offer would
    // otherwise remain beneath the new ones.
    for (Sprite* earlier : std::exchange(thumbnails, {}))
        earlier->removeFromParent();
    for (int choice = 1; Sprite * base : thumbnailBases)
        thumbnails.push_back(
            &base->add<Sprite>(format(offer.thumbnails, choice++), {base->centre(), offer.thumbnailScale}));
    openOffer = std::move(offer);
    visible = true;
    boardSprite.run(scaleTo(popping, grid.minScale));
    run(after(popping, std::move(whenOpen)));
}

void SelectionBoard::tap(Vec2 touchPoint) {
    const auto base = std::ranges::find_if(thumbnailBases, [&](const Sprite* it) { return it->hit(touchPoint); });
    if (!openOffer || base == thumbnailBases.end())
        return;
    // Taken out before the callback runs, so a second tap during the closing animation finds no
    // offer. The local copy keeps onChoice and afterwards alive.
    const Offer offer = *std::exchange(openOffer, std::nullopt);
    play(sound::click);
    offer.onChoice(base - thumbnailBases.begin() + 1);
    boardSprite.run(scaleTo(popping, 0));
    run(after(popping, hide(), offer.afterwards));
}

} // namespace game
