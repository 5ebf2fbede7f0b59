#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Bits of each channel and buffer of the drawing context.
struct DrawingAttributes {
    int red, green, blue, alpha, depth, stencil;
};

/// The window. One that is off the screen costs nothing until something is drawn in it.
class View {
public:
    struct Options {
        std::string title;
        /// None is the largest 4:3 window that sits well on the display, or all of it when `fullscreen`.
        std::optional<Vec2> size{};
        bool fullscreen = false;
        bool offscreen = false;
    };

    /// Throws when there is no display.
    View(Options options, DrawingAttributes attributes);
    View(const View&) = delete;
    ~View();

    /// What scenes see, for good: resizing the window only scales the picture.
    Vec2 visibleSize() const { return *options.size; }
    void setIcon(const Image& icon);
    Renderer& renderer();

private:
    void open();

    Options options;
    DrawingAttributes attributes;
    SDL_Window* window = nullptr;
    std::optional<Renderer> painter;
};

} // namespace engine
