#pragma once

#include "game/steps/frame/GameScreen.h"
#include "game/steps/frame/SoundSwitch.h"

namespace game {

/// The five buttons of a step: Menu, which slides out Home and Sound, More games, and Next.
class MenuBar {
public:
    struct Look {
        float row;
        Vec2 nextPosition;
        Callback goHome;
        Callback goOn;
        /// While this holds, all but Next do nothing.
        std::function<bool()> isBlocked;
    };

    MenuBar(GameScreen& screen, Look look);

    /// Hidden, and so out of reach, until the step's finale shows it.
    Node& next() { return nextButton; }

private:
    Button& addMenuItem(const std::string& picture, float x, void (MenuBar::*onClick)());
    void onMenu();
    void enableMenu(bool enabled);
    void onSound();
    void onHome();
    void onMoreGame();
    void onNextLevel();

    GameScreen& screen;
    const DesignGrid& grid = screen.grid;
    Look look;
    Button& soundButton = addMenuItem("BT_Sound.png", 68, &MenuBar::onSound);
    Button& homeButton = addMenuItem("BT_Home.png", 68, &MenuBar::onHome);
    Button& moreGamesButton = addMenuItem("BT_Level_MoreApps.png", 956, &MenuBar::onMoreGame);
    Button& menuButton = addMenuItem("BT_Menu.png", 68, &MenuBar::onMenu);
    Button& nextButton = screen.menuBar.addButton("BT_Level_Next.png", hidden({grid(look.nextPosition), grid.minScale}),
                                                  [this] { onNextLevel(); });
    SoundSwitch soundSwitch{soundButton, SoundSwitch::Music::Resumes};
    bool menuOpen = false;
};

} // namespace game
