/*
 * Answers questions about popups and the title from the sprites on the screen and the lines in the
 * log. Of these helpers, `titleTakesTouches` alone acts on the game.
 */
#include "tests/support/Popups.h"

#include "game/core/DesignGrid.h"

namespace tests {

bool isLandscapeScreen() {
    return stage().visibleSize.x > stage().visibleSize.y;
}

bool titleTakesTouches(Game& game) {
    const size_t before = game.heard("store isSound").size();
    // The second picture is tried only if the first can't be tapped. An answered tap stores the
    // sound setting anew.
    EXPECT_TRUE(game.child.tap("BT_Sound") || game.child.tap("BT_Mute"));
    return game.heard("store isSound").size() > before;
}

Vec2 placeIn(const Game& game, std::string_view popup, std::string_view picture) {
    const game::DesignGrid grid;
    const SeenSprite outer = game.child.find(popup).value();
    // Measures from the popup's corner instead of its centre, then undoes the grid's scale.
    return grid(game.child.find(picture).value().centre - outer.centre + outer.size / 2) / grid.minScale;
}

bool isWhollyShown(const Game& game, std::string_view picture) {
    const Rect screen{{}, game::DesignGrid::landscape};
    const std::optional<SeenSprite> it = game.child.find(picture);
    // Two opposite corners suffice for an upright rectangle. A picture that isn't there counts as
    // not shown.
    return it && screen.contains(it->centre - it->size / 2) && screen.contains(it->centre + it->size / 2);
}

int dimness(const Game& game) {
    const std::optional<SeenSprite> dim = game.child.find("black_screen.png");
    if (!dim)
        return 0;
    EXPECT_THAT(dim->centre, IsAt(512, 384));
    EXPECT_THAT(dim->size, IsAt(1024, 768));
    return dim->opacity;
}

std::vector<std::string> storePages(const Game& game) {
    constexpr std::string_view call = "host showMoreApps ";
    // Each line is cut down to what follows the call's name.
    std::vector<std::string> pages = game.heard(call);
    for (std::string& page : pages)
        page.erase(0, call.size());
    return pages;
}

} // namespace tests
