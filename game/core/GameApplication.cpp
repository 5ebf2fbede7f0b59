/*
 * Drives the game through its life: launch prepares the view, the orientation and the stored
 * defaults before it opens the splash scene, and the background and foreground calls pause and
 * resume the stage and the sound. Destruction resets the shared globals.
 */
#include "game/core/GameApplication.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "game/core/DesignGrid.h"
#include "game/core/GameGlobals.h"
#include "game/core/ScreenManager.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Sounds.h"

namespace game {
namespace {

void storeFirstRunDefaults() {
    settings().set(SettingsKeys::getPosterTurnIndex, 1);
    settings().set(SettingsKeys::isSound, true);
    // Stored last, because each set writes the file: if the process dies before this one, the next
    // launch stores the defaults again.
    settings().set(SettingsKeys::isFirstTime, true);
}

} // namespace

GameApplication::~GameApplication() {
    globals = {};
}

DrawingAttributes GameApplication::drawingAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

Vec2 GameApplication::designSize() const {
    return DesignGrid::landscape;
}

void GameApplication::onLaunch() {
    if (!hasView())
        createView("My Game");
    const Vec2 visibleSize = stage().visibleSize;
    // Set before isLandscape is asked below. A square screen counts as portrait.
    globals.deviceOrientation = visibleSize.x > visibleSize.y ? Orientation::Landscape : Orientation::Portrait;
    debugLog(isLandscape() ? "Landscape" : "Portrait");
    // Despite its name, this flag is true once the defaults are stored. A key never written reads
    // as false, which is how a first run is recognised.
    if (!settings().getBool(SettingsKeys::isFirstTime))
        storeFirstRunDefaults();
    ScreenManager::onSplash();
}

void GameApplication::onBackground() {
    stage().pause();
    audio().pauseMusic();
    audio().pauseEffects();
}

void GameApplication::onForeground() {
    stage().resume();
    if (!settings().getBool(SettingsKeys::isSound))
        audio().pauseMusic();
    else if (audio().isMusicPlaying())
        audio().resumeMusic();
    else
        playBackgroundMusic();
}

} // namespace game
