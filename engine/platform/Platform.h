#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning };

/// What the engine needs of the system around it. The desktop is one; the replay tool's recorder is another.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void log(LogLevel level, const std::string& text) = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
    /// Opens a web page. Links can come from anywhere, so all but http and https are refused.
    void openUrl(const std::string& url);
    /// Hears of each scene, sound, stored setting and missing file, and of the end.
    virtual void observe(std::string_view /*kind*/, const std::string& /*detail*/) {}

private:
    virtual void browse(const std::string& url) = 0;
};

Platform& platform();

} // namespace engine
