/*
 * Carries out the platform's duties with stderr and SDL, and falls back to a warning in the log
 * when SDL cannot show a message or open an address.
 */
#include "engine/platform/Desktop.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

void Desktop::log(LogLevel level, const std::string& text) {
    // Warnings pass even when not verbose, so both fallbacks are seen.
    if (verbose || level == LogLevel::Warning)
        std::fprintf(stderr, "%s\n", printable(text).c_str());
}

void Desktop::showMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GetKeyboardFocus()) != 0)
        log(LogLevel::Warning, title + ": " + text);
}

void Desktop::observe(std::string_view kind, const std::string& detail) {
    log(LogLevel::Debug, std::string(kind) + (detail.empty() ? "" : " ") + detail);
}

void Desktop::browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log(LogLevel::Warning, "Cannot open " + url + ": " + SDL_GetError());
}

} // namespace engine
