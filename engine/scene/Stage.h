#pragma once

#include "engine/input/Finger.h"
#include "engine/scene/Scene.h"

namespace engine {

class Renderer;
class Texture;

/// Runs one scene at a time, fades between scenes and passes input to the one that runs.
class Stage {
public:
    explicit Stage(Vec2 visibleSize) : visibleSize(visibleSize) {}

    const Vec2 visibleSize;

    /// Freezes the running scene at once and fades through black to `next`, which starts with the next frame.
    void replaceScene(std::unique_ptr<Scene> next, Seconds fade = 0_s);
    /// The same, but the pictures that `create` asks for are decoded ahead only once the running scene has let go of
    /// its own, at the end of the frame.
    void replaceScene(const std::function<std::unique_ptr<Scene>()>& create, Seconds fade);
    bool hasScene() const { return running != nullptr; }

    /// Stops the clock and lifts the finger.
    void pause();
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp();
    void releaseKey();

    void step();
    /// While a replaced scene fades out, shows it as one picture that `renderer` draws of it, so that the scene and
    /// all it holds can go before the pictures of the next scene come in.
    void keepReplacedAsPicture(Renderer& renderer);
    Canvas paint() const;

private:
    bool takesInput() const;
    bool isFadingOut() const { return fadeLeft > fadeDuration / 2; }
    void letReplacedGo();
    std::vector<const Texture*> picturesFrontFirst() const;

    std::unique_ptr<Scene> running;
    /// Oldest first. They are kept until a frame begins, as a scene is usually replaced by its own callback.
    std::vector<std::unique_ptr<Scene>> replaced;
    std::shared_ptr<Texture> replacedPicture;
    Seconds fadeDuration{};
    Seconds fadeLeft{};
    bool paused = false;
    Finger finger;
};

Stage& stage();

} // namespace engine
