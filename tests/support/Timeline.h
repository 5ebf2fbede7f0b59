#pragma once

#include "tests/support/Game.h"
#include "tests/support/Pictures.h"

namespace tests {

/// Something that a game can be seen or heard to do.
struct Sign {
    /// Asks about the screen as it is, and about the transcript's lines from `since` on.
    using Test = std::function<bool(const Game&, Seconds since)>;

    Sign(std::string name, Test holds) : name(std::move(name)), holds(std::move(holds)) {}
    /// A line of the transcript that begins like this: "loop pour_milk.mp3", "scene Screen3".
    Sign(const std::string& beginning);
    Sign(const char* beginning) : Sign(std::string(beginning)) {}

    std::string name;
    Test holds;
};

/// Any of the praising voices.
extern const Sign praise;
// A picture is named by its beginning, and counts only while it can be seen on the screen.
Sign shown(const std::string& picture);
Sign gone(const std::string& picture);
/// One such picture has its centre at this point of the design grid.
Sign at(const std::string& picture, Vec2 centre, float within = 0.1);
/// One such picture is fully opaque: it has faded in.
Sign solid(const std::string& picture);

/// A row of a timeline: at this time the sign begins to hold. At time 0 it may hold already.
struct Cue {
    Seconds time;
    Sign sign;
};

/// Plays to the last cue, and fails the test for each that is over three frames out. Time 0 is now.
void expectTimeline(Game& game, const std::vector<Cue>& cues);
/// Plays until the sign holds. Use it in an ASSERT_TRUE.
[[nodiscard]] testing::AssertionResult waitFor(Game& game, const Sign& sign, Seconds patience = 60_s);
/// Whether the sign holds now. A line must have come with the last touch.
[[nodiscard]] testing::AssertionResult holds(const Game& game, const Sign& sign);

/// 4:3, 16:9 and 20:9.
inline constexpr std::array<Vec2, 3> screenSizes{{{1024, 768}, {1920, 1080}, {2400, 1080}}};

/// A fixture with a game on each of them. Derive a suite from it and give that to ON_EVERY_SCREEN.
class OnEveryScreen : public testing::TestWithParam<Vec2> {
protected:
    Game game{{.size = GetParam()}};
};

#define ON_EVERY_SCREEN(suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(Screens, suite, testing::ValuesIn(screenSizes),                                           \
                             [](const auto& size) { return format("%gx%g", size.param.x, size.param.y); })

} // namespace tests
