#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// The terminal, the desktop's message boxes and the user's browser.
class Desktop final : public Platform {
public:
    /// Debug lines and what is observed are only shown when `verbose`.
    explicit Desktop(bool verbose) : verbose(verbose) {}

    void log(LogLevel level, const std::string& text) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void observe(std::string_view kind, const std::string& detail) override;

private:
    void browse(const std::string& url) override;

    bool verbose;
};

} // namespace engine
