#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace game {

/// The router: it changes scenes and keeps the saved progress.
class ScreenManager {
public:
    ScreenManager() = delete;

    static void onSplash();
    static void onSelectionScreen();
    static void onPhoto();

    // Each of these records the progress, and restores the flavour of a saved game.
    static void onScreen1();
    static void onScreen2();
    static void onScreen3();
    static void onScreen4();
    static void onScreen5();
    static void onScreen6();
    static void onScreen7();
    static void onScreen8();
    static void onScreen9();
    static void onScreen10();
    static void onScreen11();
    /// The entry of step 1 to 11. For any other number it changes nothing and returns false.
    static bool onScreen(int step);
    /// Whether the stored progress is a step to continue at, 2 to 11. Any other number is no saved game.
    static bool hasSavedGame();

private:
    static void goToScene(std::unique_ptr<engine::Scene> scene);
};

} // namespace game
