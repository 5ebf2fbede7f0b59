/*
 * Drives the installed game as a separate process on a virtual X display. Input goes in through
 * xdotool, and progress is read from the lines that the game writes to its standard error. The
 * display must exist first, as its constructor sets DISPLAY for the processes started later.
 * Gestures do not wait for their effect; await() does, and repeats an attempt if need be.
 */
#include "tests/host/RealGame.h"

#include <gmock/gmock.h>

#include <X11/Xlib.h>

namespace tests {
namespace {

using Words = std::vector<std::string>;

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string xdotool(const Words& arguments) {
    Process tool(Words{"xdotool"} + arguments);
    tool.finish();
    return tool.output();
}

} // namespace

// With -displayfd the server picks a free number and writes it to its output. The line break shows
// that the number is complete: "99" and a break give the display ":99".
VirtualDisplay::VirtualDisplay() : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"}) {
    if (!eventually([&] { return server.output().ends_with('\n') || server.hasEnded(); }) || server.hasEnded())
        throw std::runtime_error("Xvfb does not start: " + server.errors());
    setenv("DISPLAY", (':' + linesOf(server.output()).front()).c_str(), true);
}

// The caller's variables come after the defaults, so env lets them win.
RealGame::RealGame(const std::filesystem::path& installation, Words environment)
    : process(Words{"env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "JDK_JAVA_OPTIONS=-Xcheck:jni"} +
              environment + Words{installation / "sprinkle-works", "--size", "1024x768", "--verbose"}) {
    // The window is searched for only after the first scene is announced.
    await("scene Splash");
    const Words windows = linesOf(xdotool({"search", "--onlyvisible", "--name", "^Sprinkle Works$"}));
    if (windows.size() != 1)
        throw std::runtime_error("there is no one window with the game's title");
    window = windows.front();
}

RealGame::~RealGame() {
    EXPECT_EQ(process.output(), "");
    EXPECT_THAT(process.errors(), testing::Not(testing::ContainsRegex("The host|The package|Exception")));
}

void RealGame::await(const std::string& line, const std::function<void()>& attempt) {
    const auto isHeard = [&] {
        const Words lines = linesOf(process.errors());
        // The search goes on behind the last line found, so awaiting the same line twice needs two
        // of them. Lines passed over cannot be awaited later.
        const auto found = std::find(lines.begin() + linesRead, lines.end(), line);
        if (found != lines.end())
            linesRead = found - lines.begin() + 1;
        return found != lines.end();
    };
    bool heard = false;
    const auto isSettled = [&] {
        // Asked before the output is read; otherwise last words written in between would be
        // missed.
        const bool hadEnded = process.hasEnded();
        if (!(heard = isHeard()))
            attempt();
        return heard || hadEnded;
    };
    if (!eventually(isSettled) || !heard)
        throw std::runtime_error("the game never said \"" + line + "\", only:\n" + process.errors());
}

Words RealGame::moveTo(Point point) const {
    // The game counts y upwards and the window downwards: (100, 700) becomes (100, 68). In the
    // squashed window the picture is halved and centred with 256 pixels on either side, which
    // gives (306, 34).
    const Point pixel = isSquashed ? Point{256 + point.x / 2, (768 - point.y) / 2} : Point{point.x, 768 - point.y};
    return {"mousemove", "--window", window, std::to_string(pixel.x), std::to_string(pixel.y)};
}

void RealGame::drag(Point from, Point to) {
    // One xdotool run does it all, and the pause gives the game time to take it in.
    xdotool(moveTo(from) + Words{"mousedown", "1"} + moveTo(to) + Words{"mouseup", "1", "sleep", "0.2"});
}

void RealGame::pressEscape() {
    xdotool({"windowfocus", window, "key", "Escape", "sleep", "0.2"});
}

void RealGame::tellWindow(const std::string& command, const Words& arguments) {
    xdotool(Words{command, window} + arguments);
}

void RealGame::squashWindow() {
    tellWindow("windowsize", {"1024", "384"});
    // From here on moveTo() converts for the smaller picture.
    isSquashed = true;
}

// Sends the request that a window manager sends for its close button, so the game can end by
// itself.
void RealGame::closeWindow() {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Closing the connection also sends the event, which may still be queued.
    XCloseDisplay(display);
}

} // namespace tests
