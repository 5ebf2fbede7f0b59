#pragma once

#include "engine/action/Seconds.h"
#include "engine/platform/Host.h"
#include "engine/platform/Platform.h"

#include <functional>

namespace harness {

/// Something the game did that could be noticed from outside.
struct Event {
    engine::Seconds time;
    std::string kind;
    std::string detail;
};

/// Stands in for the desktop and the host, and reports all that the game asks of them.
class Recorder final : public engine::Platform, public engine::Host {
public:
    using Listener = std::function<void(const Event&)>;

    Recorder(Listener listener, bool online) : online(online), listener(std::move(listener)) {}

    void log(engine::LogLevel, const std::string& text) override { observe("log", text); }
    void showMessage(const std::string& title, const std::string&) override { observe("message", title); }
    void observe(std::string_view kind, const std::string& detail) override;
    void call(const char* classPath, const char* method, const std::vector<std::string>& arguments) override;
    bool ask(const char* classPath, const char* method) override;

    engine::Seconds now{};
    /// The answer to the host's one question.
    bool online;
    /// The scene last handed to the engine.
    std::string scene;
    int scenesSoFar = 0;

private:
    void browse(const std::string& url) override { observe("open", url); }

    Listener listener;
};

} // namespace harness
