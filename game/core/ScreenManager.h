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

    static constexpr int lastStep = 11;

    static void onSplash();
    static void onSelectionScreen();
    static void onPhoto();
    /// Enters step 1 to 11. For any other number it changes nothing and returns false.
    static bool onScreen(int step);

private:
    static void goToScene(std::unique_ptr<engine::Scene> scene);
};

} // namespace game
