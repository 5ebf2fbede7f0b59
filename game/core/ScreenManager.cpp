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

constexpr std::array<SceneFactory, ScreenManager::lastStep> steps{
    Screen1::createScene, Screen2::createScene,  Screen3::createScene,  Screen4::createScene,
    Screen5::createScene, Screen6::createScene,  Screen7::createScene,  Screen8::createScene,
    Screen9::createScene, Screen10::createScene, Screen11::createScene,
};

void fadeInto(SceneFactory createScene) {
    textures().purge();
    stage().replaceScene(createScene(), 0.25_s);
}

void recordProgress(int step) {
    globals.indexScene = SceneIndex::Cooking;
    globals.LevelNumber = step;
    const int flavour = settings().getInt(SettingsKeys::selectedFruit);
    if (settings().getInt(SettingsKeys::youLeftAt) > 1 && flavour >= 1 && flavour <= choiceCount)
        globals.CakeNo = flavour;
    settings().set(SettingsKeys::youLeftAt, globals.LevelNumber);
}

} // namespace

void ScreenManager::onSplash() {
    globals.indexScene = SceneIndex::Title;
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

bool ScreenManager::onScreen(int step) {
    if (step < 1 || step > lastStep)
        return false;
    recordProgress(step);
    fadeInto(steps[step - 1]);
    return true;
}

void ScreenManager::goToScene(std::unique_ptr<Scene> scene) {
    textures().purge();
    stage().replaceScene(std::move(scene));
}

} // namespace game
