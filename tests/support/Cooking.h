#pragma once

#include "tests/support/Timeline.h"

namespace tests {

inline const std::string hand = "Indication_Hand.png";
inline const std::string nextButton = "BT_Level_Next.png";

/// The scene answers a stroke in an empty corner. Do not ask while the finger is needed elsewhere.
extern const Sign takesTouches;
/// Any stream, burst or firework.
extern const Sign particles;
Sign bobsAt(Vec2 point);
/// An upright picture is this many times as high as it is at rest.
Sign scaled(const std::string& picture, float factor);
/// All these pictures are seen, the first at the back.
Sign stacked(const std::vector<std::string>& pictures);

/// Where on the design grid a point stands that keeps its distance from `anchorX` on a wide screen.
Vec2 workSpot(Vec2 point, float anchorX);
/// Where on the design grid a picture that keeps its proportions has one of its own points.
Vec2 pointOf(const std::string& picture, Vec2 centre, Vec2 local);

/// Puts the finger down in the middle of a picture.
void grab(Game& game, const std::string& picture);
/// Jumps to a point with what the finger holds, and lets go.
void dropAt(Game& game, Vec2 point);
/// Waits for touches, then takes a picture to a point in no hurry.
void carry(Game& game, const std::string& picture, Vec2 to);
/// Presses Next, which leads to this scene.
void expectNextToOpen(Game& game, const std::string& scene);

} // namespace tests
