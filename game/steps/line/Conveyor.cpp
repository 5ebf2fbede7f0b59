/*
 * Moves the strips and turns the rollers once a frame while `beltRunning` is set; a stopped belt
 * keeps its `travel` and goes on from there.
 */
#include "game/steps/line/Conveyor.h"

#include <cmath>

namespace game {
namespace {

constexpr float rightwards = 1;
constexpr float leftwards = -1;
constexpr Seconds rollerTurn = 5_s;

} // namespace

Conveyor::Conveyor(float beltStep) : beltStep(beltStep) {
    add<Sprite>("screen5_scroll_base.png", grid.stretched(512, 72));
    addStrip("screen5_scroll_1.png", 200, rightwards);
    addStrip("screen5_scroll_3.png", 122, rightwards);
    addStrip("screen5_scroll_3.png", 100, leftwards);
    addStrip("screen5_scroll_4.png", 111, rightwards);
    for (const float x : {206, 444, 680, 914})
        rollers.push_back(&add<Sprite>("screen5_scroll_5.png", grid.uniform(x, 111)));
    scheduleEveryFrame("movePlatform", [this] { movePlatform(); });
}

void Conveyor::addStrip(const char* picture, float y, float direction) {
    // The trailing copy starts one design width behind: at -512 for a rightward strip, at 1536 for
    // a leftward one.
    strips.push_back({add<Sprite>(picture, grid.stretched(512, y)),
                      add<Sprite>(picture, grid.stretched(512 - 1024 * direction, y)), direction});
}

void Conveyor::movePlatform() {
    if (!beltRunning)
        return;
    // Whatever rides on the belt is carried across the stretched grid, so the belt is stretched with it.
    travel = std::fmod(travel + beltStep * grid.scaleX, size.x);
    // When `travel` wraps past `size.x`, the leading picture jumps back to where the trailing one
    // stood. Both show the same picture, so the jump is not seen.
    for (const auto& [leading, trailing, direction] : strips) {
        leading.position.x = centre().x + direction * travel;
        trailing.position.x = leading.position.x - direction * size.x;
    }
    // A full turn takes `rollerTurn`, whatever `beltStep` is.
    for (Sprite* roller : rollers)
        roller->rotation += 360 * (frameInterval / rollerTurn);
}

} // namespace game
