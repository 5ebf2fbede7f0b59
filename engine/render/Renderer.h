#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// Draws canvases. It must outlive every texture that it has drawn.
class Renderer {
public:
    /// What is drawn into the window is scaled from `visibleSize` to fit it. Throws when nothing can draw there.
    Renderer(SDL_Window& window, Vec2 visibleSize);
    /// Its textures know where it is.
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into the window, to be shown by `present`.
    void draw(const Canvas& canvas);
    void present();
    /// Waits until all that was drawn has really been drawn.
    void finish();
    /// Draws off the screen, over transparency; none where its pixels cannot be had.
    std::optional<Image> photograph(const Canvas& canvas);
    /// Draws once into a picture of the canvas's size, over transparency, to be drawn in the canvas's place; none
    /// when there is no room for it.
    std::shared_ptr<Texture> still(const Canvas& canvas);
    /// In the textures that it has made and not yet destroyed.
    size_t pixelsInTextures() const { return pixelsHeld; }

private:
    void prepareNextWayOfDrawing();
    void drawOver(uint8_t backdropAlpha, const Canvas& canvas);
    void drawQuad(const Quad& quad, SDL_Texture* level, float canvasHeight);
    void clipTo(const Rect& clip, Vec2 canvasSize);
    bool isShown(const Quad& quad);
    static bool hidesAllBehind(const Quad& quad, Vec2 canvasSize);
    void upload(Texture& texture);
    void uploadAhead();
    SDL_Texture* levelFor(const Quad& quad);
    std::shared_ptr<SDL_Texture> createTexture(Vec2 pixelSize, int access);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdl;
    std::vector<std::shared_ptr<SDL_Texture>> practicePictures;
    std::shared_ptr<SDL_Texture> practiceTarget;
    size_t waysPrepared = 0;
    /// Where drawing goes through OpenGL, what attaches a texture to the framebuffer drawn into, and what waits until
    /// all is drawn.
    void (*attachTexture)(unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture,
                          int level) = nullptr;
    void (*waitForDrawing)() = nullptr;
    size_t pixelsHeld = 0;
    /// Of the textures destroyed since the pages that they freed were last handed back.
    float pixelsGivenBack = 0;
};

} // namespace engine
