/*
 * Lays out the cakes and turns the first touch on one into the chosen cake number. The number goes
 * both to globals and to the settings, then a sparkle plays and the screen moves on. The order of
 * the flavours table, of cakeSprites and of the label pictures must agree, as one number links all
 * three.
 */
#include "game/title/SelectionScreen.h"

#include "game/core/AdmobHelper.h"
#include "game/core/ScreenManager.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

struct Flavour {
    const char* picture;
    Vec2 plate;
    Vec2 cake;
    Vec2 label;
};

constexpr std::array<Flavour, choiceCount> flavours{{
    {"selection_cake_blueberry.png", {311, 442}, {314, 441}, {329, 357}},
    {"selection_cake_banana.png", {713, 442}, {719, 441}, {689, 357}},
    {"selection_cake_vanilla.png", {153, 170}, {154, 171}, {135, 85}},
    {"selection_cakestraberry.png", {510, 170}, {512, 171}, {506, 85}},
    {"selection_cake_kiwi.png", {870, 170}, {875, 171}, {871, 85}},
}};

} // namespace

SelectionScreen::SelectionScreen()
    : StepScreen({.background = "selection_bg.png", .banner = BannerMode::Hide, .menuRow = 695, .nextStep = 2}) {
    AdmobHelper::loadAdmob();
    globals.indexScene = SceneIndex::Cooking;
    add<Sprite>("selection_table.png", grid.stretched(512, 247));
    for (int number = 1; number <= choiceCount; ++number)
        addFlavour(number);
    decodeAhead({"scene2_bg.png"});
}

void SelectionScreen::addFlavour(int number) {
    // Numbers start at 1 and the table at 0, so number 3 takes the vanilla entry and label3.png.
    const Flavour& flavour = flavours[number - 1];
    const Scale full{grid.minScale, grid.scaleY};
    add<Sprite>("selection_plate.png", {grid(flavour.plate), grid.minScale});
    Sprite& cake = add<Sprite>(flavour.picture, {.position = grid(flavour.cake), .scale = full, .anchor = {0.5, 0.1}});
    // The wait grows with the number, so the cakes sink and rise at different times: cake 1 every
    // 4 seconds, cake 5 every 12.
    cake.run(forever(wait(2_s * number), scaleTo(1_s, {full.x, 0.97f * full.y}), scaleTo(1_s, full)));
    cakeSprites.push_back(&cake);
    add<Sprite>(format("label%d.png", number), {grid(flavour.label), grid.stretch});
}

void SelectionScreen::onTouchesBegan(Vec2 touchPoint) {
    const auto cake = std::ranges::find_if(cakeSprites, [&](const Sprite* it) { return it->hit(touchPoint); });
    // Once a cake is chosen, further touches in the half second before the next screen must not
    // change the number.
    if (hasChosen || cake == cakeSprites.end())
        return;
    globals.CakeNo = cake - cakeSprites.begin() + 1;
    settings().set(SettingsKeys::selectedFruit, globals.CakeNo);
    LevelTapAction(**cake);
}

void SelectionScreen::LevelTapAction(const Sprite& cake) {
    hasChosen = true;
    play(sound::sparkle);
    add<Particles>("successSparkle_small.plist", {cake.position + grid(0, 50), grid.stretch, 50});
    run(after(0.5_s, call([this] { Next_Wait(); })));
}

void SelectionScreen::goHome() {
    ScreenManager::onSplash();
}

void SelectionScreen::onKeyReleased() {
    if (menuBar.enabled)
        goHome();
}

} // namespace game
