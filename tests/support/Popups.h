#pragma once

#include "tests/support/Pictures.h"
#include "tests/support/Timeline.h"

namespace tests {

/// From launch until the title's intro and entry animation are over.
inline constexpr Seconds untilTitleIsReady = 12.5_s;

/// Instantiates a suite whose parameter is the size of the screen.
#define IN_LANDSCAPE_AND_PORTRAIT(suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(Screens, suite, testing::Values(Vec2{1920, 1080}, Vec2{768, 1024}),                       \
                             [](const auto& size) { return size.param.x > size.param.y ? "Landscape" : "Portrait"; })

bool isLandscapeScreen();
/// Taps the title's sound button to find out.
bool titleTakesTouches(Game& game);
/// Where a picture stands in a popup's picture, in the points of that one. The popup must be at rest.
Vec2 placeIn(const Game& game, std::string_view popup, std::string_view picture);
/// Whether all of a picture is on the screen.
bool isWhollyShown(const Game& game, std::string_view picture);
/// The opacity of the dim, which must cover the screen; 0 when there is none.
int dimness(const Game& game);
/// The pages that the host was asked to open in the store, since `forget`.
std::vector<std::string> storePages(const Game& game);

} // namespace tests
