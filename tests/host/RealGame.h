#pragma once

#include "tests/support/Process.h"

namespace tests {

/// An X server of the test's own, which programs started meanwhile find through DISPLAY.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process server;
};

/// The game in a process of its own, started as ./play starts it, and a person at the mouse. Its window is 1024x768.
/// Whatever is waited for in vain is thrown, with all that the game has printed.
class RealGame {
public:
    /// On the design grid.
    struct Point {
        int x, y;
    };

    /// Returns when the title scene runs. The `environment` is a list of NAME=VALUE.
    RealGame(const std::filesystem::path& installation, std::vector<std::string> environment);
    /// Fails the test for any complaint of -Xcheck:jni, of the bridge or about the package.
    ~RealGame();

    /// Waits for a line that the game prints after the last one waited for. Nothing tells when it starts to take
    /// touches, so the `attempt` is repeated, as a child would.
    void await(
        const std::string& line, const std::function<void()>& attempt = [] {});

    void click(Point point) { drag(point, point); }
    void drag(Point from, Point to);
    void pressEscape();
    /// Runs an xdotool command, such as "windowunmap", on the window.
    void tellWindow(const std::string& command, const std::vector<std::string>& arguments = {});
    /// Makes the window half as high and leaves it as wide, which puts bars left and right of the picture.
    void squashWindow();
    /// What a window manager does when the close button is pressed.
    void closeWindow();

    Process process;

private:
    std::vector<std::string> moveTo(Point point) const;

    std::string window;
    bool isSquashed = false;
    size_t linesRead = 0;
};

} // namespace tests
