#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// The terminal, the desktop's message boxes and the user's browser.
class Desktop final : public Platform {
public:
    /// Debug lines are only shown when `verbose`.
    explicit Desktop(bool verbose) : verbose(verbose) {}

    void log(LogLevel level, const std::string& text) override;
    void showMessage(const std::string& title, const std::string& text) override;

private:
    void browse(const std::string& url) override;

    bool verbose;
};

} // namespace engine
