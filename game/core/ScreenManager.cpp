/*
 * Switches between the game's scenes and records how far the child has got. The numbered steps go
 * through enterStep, which updates the globals, restores the flavour, stores the step and then
 * fades to the new scene. The title, selection and certificate scenes bypass it and leave the
 * stored step alone. Textures are purged before each change of scene. A caller that has only a
 * step number uses onScreen, which finds the matching entry function.
 */
#include "game/core/ScreenManager.h"

#include "game/core/SettingsKeys.h"
#include "game/steps/batter/Screen1.h"
#include "game/steps/batter/Screen2.h"
#include "game/steps/batter/Screen3.h"
#include "game/steps/batter/Screen4.h"
#include "game/steps/line/Screen5.h"
#include "game/steps/line/Screen6.h"
#include "game/steps/line/Screen7.h"
#include "game/steps/line/Screen8.h"
#include "game/steps/line/Screen9.h"
#include "game/steps/packing/Certificate.h"
#include "game/steps/packing/Screen10.h"
#include "game/steps/packing/Screen11.h"
#include "game/title/SelectionScreen.h"
#include "game/title/Splash.h"

namespace game {
namespace {

using SceneFactory = std::unique_ptr<Scene> (*)();

constexpr int lastStep = 11;

void fadeInto(SceneFactory createScene) {
    textures().purge();
    stage().replaceScene(createScene, 0.25_s);
}

void enterStep(int step, SceneFactory createScene) {
    globals.indexScene = SceneIndex::Cooking;
    globals.LevelNumber = step;
    const int flavour = settings().getInt(SettingsKeys::selectedFruit);
    // Must be asked before youLeftAt is overwritten below. Going from step 1 to step 2, the stored
    // step is still 1, so the flavour in the globals stands; on entering step 3 it is 2, and the
    // stored flavour is taken. A flavour that is missing reads as 0 and is ignored, as is any
    // outside 1 to 5.
    if (ScreenManager::hasSavedGame() && flavour >= 1 && flavour <= choiceCount)
        globals.CakeNo = flavour;
    settings().set(SettingsKeys::youLeftAt, globals.LevelNumber);
    fadeInto(createScene);
}

} // namespace

void ScreenManager::onSplash() {
    globals.indexScene = SceneIndex::Title;
    // At launch there is no scene to fade from, so the splash is put up directly.
    if (stage().hasScene())
        fadeInto(Splash::createScene);
    else
        goToScene(Splash::createScene());
}

void ScreenManager::onSelectionScreen() {
    fadeInto(SelectionScreen::createScene);
}

void ScreenManager::onPhoto() {
    goToScene(Certificate::createScene());
}

// clang-format off
void ScreenManager::onScreen1() { enterStep(1, Screen1::createScene); }
void ScreenManager::onScreen2() { enterStep(2, Screen2::createScene); }
void ScreenManager::onScreen3() { enterStep(3, Screen3::createScene); }
void ScreenManager::onScreen4() { enterStep(4, Screen4::createScene); }
void ScreenManager::onScreen5() { enterStep(5, Screen5::createScene); }
void ScreenManager::onScreen6() { enterStep(6, Screen6::createScene); }
void ScreenManager::onScreen7() { enterStep(7, Screen7::createScene); }
void ScreenManager::onScreen8() { enterStep(8, Screen8::createScene); }
void ScreenManager::onScreen9() { enterStep(9, Screen9::createScene); }
void ScreenManager::onScreen10() { enterStep(10, Screen10::createScene); }
void ScreenManager::onScreen11() { enterStep(11, Screen11::createScene); }
// clang-format on

bool ScreenManager::onScreen(int step) {
    constexpr std::array entries{onScreen1, onScreen2, onScreen3, onScreen4,  onScreen5, onScreen6,
                                 onScreen7, onScreen8, onScreen9, onScreen10, onScreen11};
    // Adding a step to the table without raising lastStep, or the reverse, fails to compile.
    static_assert(entries.size() == lastStep);
    if (step < 1 || step > lastStep)
        return false;
    // Steps count from 1 and the table from 0, so step 11 calls entries[10]; the check above keeps
    // the index in range.
    entries[step - 1]();
    return true;
}

// A finished game leaves 1, and a damaged settings file can leave anything.
bool ScreenManager::hasSavedGame() {
    const int step = settings().getInt(SettingsKeys::youLeftAt);
    // A step never stored reads as 0 and so counts as no game. Any value accepted here is also one
    // that onScreen can open.
    return step >= 2 && step <= lastStep;
}

void ScreenManager::goToScene(std::unique_ptr<Scene> scene) {
    textures().purge();
    stage().replaceScene(std::move(scene));
}

} // namespace game
