#pragma once

#include "tests/support/Cooking.h"

namespace tests {

inline const std::string board = "screen7_alert_baord.png";
inline const std::string leverUp = "screen5_switch1.png";
inline const std::string leverDown = "screen5_switch2.png";

/// The picture has moved, turned or been changed since the frame before.
Sign moving(const std::string& picture);
Sign resting(const std::string& picture);
Sign beltRuns();
Sign beltStands();
/// A picture is half way through its fade.
Sign halfFaded(const std::string& picture);
/// The whole width of a decoration is drawn.
Sign revealed(const std::string& picture);
/// This share of an upright picture, such as (0.5, 1) for the middle of its top edge, is at a point of the grid.
Sign anchoredAt(const std::string& picture, Vec2 anchor, Vec2 point);
/// The same for a point in another upright picture's own pixels.
Sign pinned(const std::string& picture, const std::string& parent, Vec2 local, Vec2 anchor = {0.5, 0.5});

/// Sits through the five seconds of a scene that has just begun, with this note and its menu on this row.
void expectNote(Game& game, int note, float menuRow);
/// Waits for touches and puts the finger down in the middle of a picture.
void press(Game& game, const std::string& picture);
/// A timeline whose last cue is the cheer's; then Next must come at its place, and lead to this scene.
void expectFinale(Game& game, std::vector<Cue> cues, const std::string& nextScene, Vec2 nextPosition = {935, 335});
/// Lets the child play until the sign holds.
[[nodiscard]] testing::AssertionResult playUntil(Game& game, const Sign& sign);

} // namespace tests
