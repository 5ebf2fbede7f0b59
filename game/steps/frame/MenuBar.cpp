/*
 * Gives the step's buttons their actions. A click on any button but Next first asks isBlocked()
 * and then runs its handler. Home and Sound start hidden at Menu's place and slide out and back as
 * menuOpen flips, while leaving the step is left to the callbacks in Look.
 */
#include "game/steps/frame/MenuBar.h"

namespace game {

MenuBar::MenuBar(GameScreen& screen, Look look) : screen(screen), look(std::move(look)) {
    homeButton.visible = soundButton.visible = false;
    nextButton.run(forever(scaleTo(0.5_s, 0.95f * grid.minScale), scaleTo(0.5_s, 1.05f * grid.minScale)));
}

Button& MenuBar::addMenuItem(const std::string& picture, float x, void (MenuBar::*onClick)()) {
    return screen.menuBar.addButton(picture, grid.uniform(x, look.row), [this, onClick] {
        if (!look.isBlocked())
            (this->*onClick)();
    });
}

void MenuBar::onMenu() {
    play(sound::click);
    // Flipped before slide() reads it, so the first press takes the opening branch.
    menuOpen = !menuOpen;
    const auto slide = [this](float outX) {
        return menuOpen ? sequence(show(), moveTo(0.2_s, grid(outX, look.row)))
                        : sequence(moveTo(0.2_s, menuButton.position), hide());
    };
    homeButton.run(slide(168));
    soundButton.run(slide(268));
    // Off until the pulse ends, so that a second tap cannot flip menuOpen during it.
    enableMenu(false);
    menuButton.run(sequence(pulse(0.1_s, grid.minScale, 1.05), call([this] { enableMenu(true); })));
}

void MenuBar::enableMenu(bool enabled) {
    homeButton.enabled = soundButton.enabled = menuButton.enabled = enabled;
}

void MenuBar::onSound() {
    soundButton.run(pulse(0.2_s, grid.minScale, 0.9));
    play(sound::click);
    soundSwitch.toggle();
}

void MenuBar::onHome() {
    play(sound::silence);
    play(sound::click);
    look.goHome();
}

void MenuBar::onMoreGame() {
    moreGamesButton.run(pulse(0.2_s, grid.minScale, 1.05));
    play(sound::click);
    screen.showMoreGames();
}

void MenuBar::onNextLevel() {
    play(sound::silence);
    play(sound::click);
    // This disables the menu too, so Next cannot be pressed again while it pulses.
    screen.TouchStatus(false);
    nextButton.run(sequence(pulse(0.2_s, grid.minScale, 0.95), call(look.goOn)));
}

} // namespace game
