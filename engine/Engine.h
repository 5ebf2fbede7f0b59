#pragma once

#include "engine/Application.h"
#include "engine/action/Action.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Host.h"
#include "engine/platform/Platform.h"

namespace engine {

class Node;

/// Owns the application and the services that it reaches through `stage()`, `audio()`, `settings()` and the like.
/// There is one at a time. It has no clock of its own: whoever drives it calls `step`.
class Engine {
public:
    struct Setup {
        Platform& platform;
        Host& host;
        std::filesystem::path packageFolder;
        std::filesystem::path writableFolder;
        Vec2 visibleSize;
        uint32_t seed = 0;
        /// Makes it worth decoding pictures ahead.
        bool drawsEveryFrame = false;
        std::unique_ptr<View> view{};
        std::unique_ptr<AudioDevice> audioDevice = std::make_unique<AudioDevice>();
    };

    Engine(Setup setup, std::unique_ptr<Application> application);
    Engine(const Engine&) = delete;
    ~Engine();

    void launch();
    /// One frame of logic: what was posted to the main loop and, unless the stage is paused, answers, work done aside
    /// and the scene.
    void step();
    /// Waits for every answer and all work aside, and hands them over, with all that they lead to.
    void catchUp();
    void enterBackground();
    void enterForeground();
    bool hasEnded() const;
    Renderer& renderer();

    struct Services;

private:
    std::unique_ptr<Services> services;
};

/// Runs a task at the start of the next frame. Any thread may call this, even before there is an engine.
void runOnMainLoop(Callback task);
/// Runs `work` on a thread of its own once it has one of the slots that decoding pictures takes turns in, and what it
/// gives, if anything, on the main loop at the start of a later frame, unless `requester` has left by then. Once the
/// requester has left, or the engine ends, the work is asked to stop, and what takes long gives up on the way.
void runAside(const Node& requester, std::function<Callback(const std::stop_token&)> work);
/// Ends the main loop. From then on the game hears neither touches nor keys nor the window going away or back.
void endApplication();
/// Uniform over 32 bits, and the same series for the same seed.
uint32_t randomNumber();

bool hasView();
/// Makes a view of the visible size, off the screen.
void createView(const std::string& title);
/// Draws a canvas off the screen and stores it in the writable folder. A failure is logged and leaves any earlier
/// file whole.
bool savePicture(const Canvas& canvas, const std::string& name, ImageFormat format);
/// The same, but only the drawing is done at once: the picture is encoded aside and stored at the start of a later
/// frame, whatever has left the screen by then. `requester` then hears whether it was, unless it has left. Once it
/// has left, or the engine ends, before the picture is encoded, nothing is stored, and a PNG file gives up on the way.
void savePictureAside(const Canvas& canvas, const std::string& name, ImageFormat format, const Node& requester,
                      std::function<void(bool isStored)> onStored);

} // namespace engine
