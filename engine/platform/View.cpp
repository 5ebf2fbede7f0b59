#include "engine/platform/View.h"

#include <SDL.h>

#include <clocale>
#include <cmath>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, or all that its variables point to would be reported as our leaks.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

void startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a window that nobody can see. Wayland complains when it is tried in vain.
    const char* displays = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on");
}

Vec2 defaultSize(bool fullscreen) {
    SDL_Rect display{0, 0, 1024, 768};
    if (fullscreen && SDL_GetDisplayBounds(0, &display) == 0)
        return {float(display.w), float(display.h)};
    SDL_GetDisplayUsableBounds(0, &display);
    const float unit = std::floor(0.9f * std::min(display.w / 4.f, display.h / 3.f));
    return {4 * unit, 3 * unit};
}

/// SDL labels the older of X11's two titles with the locale's encoding, and few programs can read any but C's.
void setPlainTitle(SDL_Window* window, const std::string& title) {
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    SDL_SetWindowTitle(window, title.c_str());
    std::setlocale(LC_CTYPE, locale.c_str());
}

} // namespace

View::View(Options options, DrawingAttributes attributes) : options(std::move(options)), attributes(attributes) {
    if (!this->options.offscreen)
        open();
}

View::~View() {
    if (!window)
        return;
    painter.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void View::open() {
    startVideo(options.offscreen);
    if (!options.size)
        options.size = defaultSize(options.fullscreen);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}})
        if (!window)
            window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size->x, options.size->y, flags | kind);
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    painter.emplace(*window, *options.size);
    if (!options.offscreen)
        setPlainTitle(window, options.title);
}

void View::setIcon(const Image& icon) {
    SDL_SetWindowIcon(window, &icon.surface());
}

Renderer& View::renderer() {
    if (!painter)
        open();
    return *painter;
}

} // namespace engine
