/*
 * Draws a fixed scene with bare SDL in an offscreen window and gives the mean time of a frame, for
 * the bench to compare the game with.
 */
#include "tools/bench/BareLoop.h"

#include "tools/harness/Simulation.h"

#include <SDL.h>
#include <SDL_image.h>

namespace bench {

engine::Seconds bareFrame(engine::Vec2 screen) {
    constexpr int warmUp = 30;
    constexpr int frames = 600;
    // The smaller scale counts: 1920x1080 gives min(1.875, 1.406), so a side of 421 and the
    // double-density pictures; 1024x768 gives 300 and the plain ones.
    const int side = 300 * std::min(screen.x / 1024, screen.y / 768);
    const std::filesystem::path pictures = harness::builtPackage() / (side > 300 ? "2x" : "");

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, screen.x, screen.y, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* background = IMG_LoadTexture(renderer, (pictures / "scene1_bg.png").c_str());
    SDL_Texture* sprite = IMG_LoadTexture(renderer, (pictures / "butter_4.png").c_str());
    if (!background || !sprite)
        throw std::runtime_error(SDL_GetError());
    for (SDL_Texture* texture : {background, sprite})
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    std::chrono::steady_clock::time_point start;
    // Frames -30 to -1 warm up, and the clock starts at frame 0.
    for (int frame = -warmUp; frame < frames; ++frame) {
        if (frame == 0)
            start = std::chrono::steady_clock::now();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 12; ++i) {
            // Four columns and three rows, spread from edge to edge: at 1024x768 the columns begin
            // at 0, 241, 482 and 724.
            const SDL_Rect place{int(i % 4 * (screen.x - side) / 3), int(i / 4 * (screen.y - side) / 2), side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        // Reading a pixel back makes the renderer finish its drawing, so that the time covers the
        // work itself and not just its queueing.
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
    }
    const engine::Seconds total = std::chrono::steady_clock::now() - start;

    // This frees its textures too.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return total / frames;
}

} // namespace bench
