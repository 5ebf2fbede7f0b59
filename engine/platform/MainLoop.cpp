#include "engine/platform/MainLoop.h"

#include "engine/Engine.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// How soon the host is heard while the window is minimised.
constexpr int backgroundPollMs = 250;

/// SDL has already undone the window's scaling, and reports the first finger on a touch screen as the mouse.
Vec2 touchPoint(int x, int y) {
    return {float(x), stage().visibleSize.y - y};
}

void handleWindowEvent(Engine& engine, Uint8 change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        engine.enterBackground();
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        engine.enterForeground();
}

void handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage().touchDown(touchPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        stage().touchMove(touchPoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage().touchUp();
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            stage().releaseKey();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(engine, event.window.event);
        break;
    case SDL_QUIT:
        endApplication();
        break;
    }
}

void showFrame(Renderer& renderer) {
    renderer.draw(stage().paint());
    renderer.present();
}

} // namespace

void runMainLoop(Engine& engine) {
    // The clock only starts once the first pictures are loaded, or the first scene would begin with a jump.
    showFrame(engine.renderer());
    debugLog("First frame");
    FrameClock clock;
    auto last = Clock::now();
    while (!engine.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(engine, event);
        if (stage().isPaused()) {
            SDL_WaitEventTimeout(nullptr, backgroundPollMs);
            engine.step();
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        for (int steps = clock.advance(now - last); steps > 0; --steps)
            engine.step();
        last = now;
        showFrame(engine.renderer());
        std::this_thread::sleep_until(now + clock.untilNextStep());
    }
}

} // namespace engine
