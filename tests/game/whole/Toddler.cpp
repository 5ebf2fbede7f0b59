/*
 * Turns a seeded stream of random numbers into touches, waits and interruptions. Until its time is
 * up or the scene changes, hammer() either interrupts or lets aim() choose a gesture and perform()
 * carry it out. All choices draw from one generator, so an added, dropped or reordered draw
 * changes what every seed does.
 */
#include "tests/game/whole/Toddler.h"

namespace tests {
namespace {

// Compares beginnings only, so "BT_" stands for every picture whose name starts that way.
bool isOneOf(const SeenSprite& sprite, std::initializer_list<std::string_view> pictures) {
    return std::ranges::any_of(pictures, [&](std::string_view it) { return sprite.picture.starts_with(it); });
}

} // namespace

void Toddler::hammer(Seconds duration) {
    const int scenesBefore = game.recorder.scenesSoFar;
    const Seconds end = game.now() + duration;
    while (game.now() < end && game.recorder.scenesSoFar == scenesBefore && !game.hasEnded()) {
        if (chance(interruptionPercent))
            interrupt();
        else if (const Player::Gesture gesture = aim(); wandersOff || !leadsAway(gesture.from))
            perform(gesture);
        game.wait(someOf(longestPause));
    }
    // perform() leaves the finger down one time in ten, and the scene must not be left with that
    // touch.
    game.up();
}

Player::Gesture Toddler::aim() {
    if (chance(60))
        if (const std::vector<Player::Gesture> ideas = game.child.ideas(); !ideas.empty())
            return oneOf(ideas);
    std::vector<SeenSprite> targets = game.child.findAll("");
    if (chance(75))
        std::erase_if(targets, [](const SeenSprite& it) {
            return !isOneOf(it, {"BT_", "web_close", "screen7_thumb_base", "selection_cake"});
        });
    // The empty list has to be ruled out first, as oneOf() would divide by its size.
    const Vec2 from = targets.empty() || chance(10) ? anywhere() : oneOf(targets).centre;
    return {from, chance(15) ? std::optional(anywhere()) : std::nullopt};
}

void Toddler::perform(const Player::Gesture& gesture) {
    game.down(gesture.from);
    if (gesture.to) {
        const Vec2 way = (chance(20) ? anywhere() : *gesture.to) - gesture.from;
        const int moves = 1 + below(12);
        // A broken-off drag stops short: with 8 moves planned and 3 made, the finger gets 3/8 of
        // the way. It may also make none.
        const int made = chance(30) ? below(moves) : moves;
        for (int move = 1; move <= made; ++move)
            game.move(gesture.from + way * move / moves);
    }
    if (chance(interruptionPercent))
        interrupt();
    if (chance(5))
        game.wait(someOf(2_s));
    // Otherwise the next touch comes while this one is still down.
    if (chance(90))
        game.up();
}

void Toddler::interrupt() {
    // In the selection the back key leads away at once.
    if (chance(70) && (wandersOff || game.scene() != "SelectionScreen"))
        return game.back();
    game.background();
    game.wait(someOf(0.3_s));
    game.foreground();
}

// Only the start of a gesture is tested, so a drag may still end on such a button.
bool Toddler::leadsAway(Vec2 point) const {
    return std::ranges::any_of(game.sprites(), [&](const SeenSprite& it) {
        return isOneOf(it, {"BT_Home", "BT_not_now", "BT_Yes"}) &&
               Rect{it.centre - it.size / 2, it.centre + it.size / 2}.contains(point);
    });
}

} // namespace tests
