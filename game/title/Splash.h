/*
 * Declares the title screen together with its whole scene, which the member initialisers build
 * before the constructor's body runs. Buttons go through menuBar and call back into private
 * methods, while the other sprites are hit-tested by hand in onTouchesBegan. Several parts start
 * hidden, shrunk or out of place, and wait for the animations in the source file to bring them in.
 */
#pragma once

#include "game/steps/frame/GameScreen.h"
#include "game/steps/frame/SoundSwitch.h"
#include "game/title/NewGameIcon.h"

namespace game {

/// The title. After the intro it starts a new game or continues a saved one.
class Splash : public GameScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Splash>("Splash"); }

    Splash();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint, *this); }
    void onKeyReleased() override;

private:
    /// The title, Play and Sound keep together on a wide screen.
    Vec2 groupSpot(float x, float y) const { return grid.workSpot({x, y}, 577); }
    void animateArt();
    void ForMoreAlert();
    void promote();
    void Generatebird();
    void EntryEffect();
    void checkSchedule() override;
    /// The poster, which the title does not wait for, counts while it is on screen.
    bool isPopupOpen() const override {
        // The base class does not count the poster, so its state in globals is added here.
        return GameScreen::isPopupOpen() || globals.isWebPosterLoaded == WebPopupState::PosterOnScreen;
    }

    void onPlay();
    void slideInContinuePanel();
    void tapContinuePanel(Vec2 touchPoint);
    void continueGame();
    void onSound();
    void onRateUs();
    void onSocial();
    void onMoreGames();

    /// The intro and the entry animation are over.
    bool titleReady = false;

    // Members are initialised in the order of declaration. A parent must therefore stay above its
    // children, as titleCake is above titleSprinkles and playButton above playLabel.
    Sprite& background = add<Sprite>("splash_bg.png", grid.fullScreen());
    Sprite& titleSprite = add<Sprite>(
        "main_title.png",
        {.position = groupSpot(333, 389), .scale = Vec2{1, 0.98} * grid.minScale, .z = 1, .anchor = bottomCentre});
    Sprite& tableSprite = add<Sprite>("splash_table.png", grid.stretched(512, 126, 1));
    Sprite& titleCake = add<Sprite>("main_cake_splash.png", grid.uniform(786, 252, 1));
    // Starts 100 units above the height of 679 to which EntryEffect lowers it.
    Sprite& titleSprinkleMachine = add<Sprite>("main_sprinkles_machine.png", grid.stretched(791, 779, 1));
    // The zero scale hides the sprinkles until EntryEffect grows them downwards from their top
    // edge.
    Sprite& titleSprinkles = titleCake.add<Sprite>(format("screen9_sprinkles_%d.png", globals.SprinkleNo),
                                                   {.position = {204, 444}, .scale = 0, .anchor = topCentre});

    Button& playButton = menuBar.addButton(
        "main_play.png", {.position = groupSpot(328, 221), .scale = grid.minScale, .anchor = bottomCentre},
        [this] { onPlay(); });
    Sprite& playLabel = playButton.add<Sprite>("main_play1.png", {.position = {89, 34}, .anchor = bottomCentre});
    Button& soundButton =
        menuBar.addButton("BT_Sound.png", {groupSpot(194, 144), grid.minScale}, [this] { onSound(); });
    // Waits above the screen, whose design height is 768, until animateArt drops it to 700.
    Button& rateButton = menuBar.addButton("BT_rate-us.png", grid.uniform(100, 1100), [this] { onRateUs(); });
    Button& infoButton = menuBar.addButton("BT_info.png", grid.uniform(100, 144), [this] { onSocial(); });
    Sprite& moreGamesSprite =
        add<Sprite>("BT_Level_MoreApps.png", {{427 * grid.scaleX, 144 * grid.minScale}, grid.minScale, 5});
    SoundSwitch soundSwitch{soundButton, SoundSwitch::Music::StartsOver};

    // The dimming, the alert and its two buttons are children, so showing or moving this layer
    // does the same to them all.
    Layer& continuePanel = add<Layer>(hidden({.z = 15}));
    Sprite& continueDim = continuePanel.add<Sprite>("black_screen.png", grid.fullScreen(0, 200));
    Sprite& continueAlert = continuePanel.add<Sprite>("continue_alert.png", grid.uniform(512, 384));
    Sprite& startButton = continueAlert.add<Sprite>("BT_start.png", {.position = {155, 90}, .scale = 1.2});
    Sprite& continueButton = continueAlert.add<Sprite>("BT_continue.png", {.position = {335, 90}, .scale = 1.2});

    // At 14 it lies below the continue panel and the intro, which are both at 15.
    NewGameIcon& newGameFrame = add<NewGameIcon>(hidden(grid.uniform(950, 666.5, 14)));
};

} // namespace game
