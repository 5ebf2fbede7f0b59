/*
 * Plays the game through Simulation from the sprites that can be seen and the scene names and
 * count that the Recorder keeps. finishGame repeats finishScene, which acts once a round: a popup
 * first, then a board, then the Next button, and only then a gesture from the table of moves.
 * ideas joins that table with the visible sprites, and tryNextThing carries out one of the
 * results. The counter `tries` is shared by popups and gestures and is not reset between scenes,
 * so repeated rounds rotate through whatever is on offer.
 */
#include "tools/harness/Player.h"

#include <algorithm>

namespace harness {
namespace {

using engine::operator""_s;

/// Something to do with a picture: tap it, or drag it to a point or by an offset.
struct Move {
    // Compared whole, so a move for Screen1 is not tried on Screen10, whereas `picture` is only
    // the beginning of a name.
    std::string_view scene;
    std::string_view picture;
    // With neither `to` nor `by` the move is a tap; `by` counts from the point where the picture
    // is grasped and wins if both are set.
    std::optional<Vec2> to{};
    std::optional<Vec2> by{};
};

constexpr Vec2 knobTravel{110, 0};

constexpr Move moves[] = {
    {"Splash", "main_play.png"},
    {"Screen1", "scene1_jug_front", Vec2{454, 351}},
    {"Screen1", "bowl1_3", Vec2{454, 351}},
    {"Screen1", "bowl2_3", Vec2{454, 351}},
    {"Screen2", "scene1_jug_front", Vec2{508, 315}},
    {"Screen2", "bowl1_3", Vec2{508, 315}},
    {"Screen2", "bowl2_3", Vec2{508, 315}},
    {"Screen2", "scene2_knob", {}, knobTravel},
    {"Screen2", "scene2_knob", {}, -knobTravel},
    {"Screen2", "scene1_pot_2", Vec2{484, 509}},
    {"Screen2", "scene2_tank_valve"},
    {"Screen3", "scene3_spoon.png", Vec2{454, 351}},
    {"Screen3", "scene3_egg1", Vec2{288, 343}},
    {"Screen3", "scene3_pipe_wheel"},
    {"Screen4", "scene1_pot_2", Vec2{366, 164}},
    {"Screen4", "scene2_knob", {}, knobTravel},
    {"Screen4", "scene2_knob", {}, -knobTravel},
    {"Screen5", "scene1_pot_2", Vec2{387, 500}},
    {"Screen5", "screen5_switch"},
    {"Screen6", "screen6_knob.png"},
    {"Screen6", "screen6_door"},
    {"Screen7", "screen7_wheel"},
    {"Screen7", "screen5_switch"},
    {"Screen7", "screen7_decoration_machine"},
    {"Screen8", "screen8_machine"},
    {"Screen9", "screen5_switch"},
    {"Screen10", "screen10_boxthumb", Vec2{498, 516}},
    {"Screen10_1", "screen10_box.png", Vec2{755, 307}},
    {"Screen10_2", "screen10_box.png", Vec2{444, 303}},
    {"Screen11", "BT_Home"},
    {"Certificate", "BT_Menu"},
};

constexpr engine::Rect screen{{0, 0}, {1024, 768}};

/// A point of the picture that is on the screen.
Vec2 reachable(const SeenSprite& sprite) {
    // The centre of the visible part, so that a picture hanging over the edge can still be
    // touched: one 100 wide centred at x 1000 spans 950 to 1050, is cut to 950 to 1024, and is
    // touched at 987.
    return screen.intersection({sprite.centre - sprite.size / 2, sprite.centre + sprite.size / 2}).centre();
}

} // namespace

bool Player::finishScene(Seconds patience) {
    // Counts scenes instead of comparing names, so entering a scene of the same name again is
    // noticed too.
    const int scenesBefore = game.recorder.scenesSoFar;
    for (const Seconds end = game.now() + patience; game.now() < end;) {
        game.wait(0.3_s);
        if (game.recorder.scenesSoFar != scenesBefore)
            return true;
        // The order matters: each step runs only when those before it found nothing to act on.
        if (!closePopup() && !choose() && !tap("BT_Level_Next"))
            tryNextThing();
    }
    return false;
}

bool Player::finishGame() {
    // The title is looked for only after a scene change, so starting on the title does not end the
    // game at once.
    while (finishScene())
        if (game.recorder.scene == "Splash")
            return true;
    return false;
}

std::vector<SeenSprite> Player::findAll(std::string_view picture) const {
    std::vector<SeenSprite> found = game.sprites();
    std::erase_if(found, [&](const SeenSprite& it) {
        const engine::Rect box{it.centre - it.size / 2, it.centre + it.size / 2};
        return !it.picture.starts_with(picture) || it.opacity == 0 || screen.intersection(box).isEmpty();
    });
    return found;
}

std::optional<SeenSprite> Player::find(std::string_view picture) const {
    const std::vector<SeenSprite> found = findAll(picture);
    // The list runs from back to front, so its last entry is the topmost.
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::vector<Player::Gesture> Player::ideas() const {
    const std::vector<SeenSprite> seen = findAll("");
    std::vector<Gesture> gestures;
    for (const Move& move : moves)
        for (const SeenSprite& sprite : seen)
            if (move.scene == game.recorder.scene && sprite.picture.starts_with(move.picture))
                gestures.push_back({reachable(sprite), move.by ? reachable(sprite) + *move.by : move.to});
    return gestures;
}

bool Player::tap(std::string_view picture) {
    const std::optional<SeenSprite> sprite = find(picture);
    if (sprite)
        game.tap(reachable(*sprite));
    return sprite.has_value();
}

void Player::drag(Vec2 from, Vec2 to) {
    constexpr int frames = 24;
    game.down(from);
    // One frame for each step: a drag from x 0 to x 240 passes 10, 20 and so on, and reaches 240
    // on the last move before the finger lifts.
    for (int frame = 1; frame <= frames; ++frame)
        game.move(from + (to - from) * frame / frames);
    game.up();
}

bool Player::closePopup() {
    std::vector<SeenSprite> waysOut = findAll("web_close");
    std::ranges::copy(findAll("BT_No.png"), std::back_inserter(waysOut));
    // Each in turn: of two popups, the lower one's buttons can take the touches that are meant for the upper one.
    if (!waysOut.empty())
        game.tap(reachable(waysOut[tries++ % waysOut.size()]));
    return !waysOut.empty();
}

bool Player::choose() {
    std::vector<SeenSprite> choices = findAll("screen7_thumb_base");
    if (choices.empty())
        choices = findAll("selection_cake");
    // With fewer choices in sight than `favourite`, there is nothing to pick by that number, so
    // the start or continue button is tried. `favourite` has to be at least 1, as it is turned
    // into an index below.
    if (std::ssize(choices) < favourite)
        return tap(continues ? "BT_continue" : "BT_start");
    game.wait(ponders);
    game.tap(choices[favourite - 1].centre);
    return true;
}

void Player::tryNextThing() {
    const std::vector<Gesture> gestures = ideas();
    if (gestures.empty())
        return;
    // The list is made anew each time, so the remainder keeps the index within its present length:
    // with four gestures and `tries` at 6, it is the third.
    const auto& [from, to] = gestures[tries++ % gestures.size()];
    to ? drag(from, *to) : game.tap(from);
}

} // namespace harness
