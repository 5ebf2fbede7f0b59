#pragma once

#include "engine/Engine.h"
#include "tools/harness/Recorder.h"
#include "tools/harness/TemporaryFolder.h"

namespace harness {

using engine::Seconds;
using engine::Vec2;

/// The package beside the running program.
std::filesystem::path builtPackage();

/// Throws std::runtime_error when it cannot.
void writePicture(const engine::Image& picture, const std::string& file, engine::ImageFormat format);
/// A JPEG file that is drawn in passes, coarse to fine, as large pictures on the web often are.
std::string progressiveJpeg(const engine::Image& picture);
/// One that is drawn from the top down, in a single pass.
std::string baselineJpeg(const engine::Image& picture);
/// A progressive JPEG file of this many scans, at least four, as only a hostile server would make one: each scan but
/// the first sets every detail of a colour at once, and the last is repeated, always to the same effect.
std::string jpegOfScans(const engine::Image& picture, int scans);
/// A small JPEG file of four channels, as print shops make them, all of these inks: cyan, magenta, yellow and black,
/// each inverted, 255 for none.
std::string inkJpeg(std::array<uint8_t, 4> inks);

/// A picture as the child sees it, in units of the design grid.
struct SeenSprite {
    std::string picture;
    Vec2 centre;
    Vec2 size;
    int opacity;
    /// The size of the picture itself, in its own points.
    Vec2 pictureSize;
};

/// The real game and renderer without a display, in simulated time. Points are on the design grid.
class Simulation {
public:
    struct Options {
        Vec2 size{1024, 768};
        /// The writable folder; a fresh one when empty.
        std::filesystem::path data{};
        bool online = false;
        /// In place of the promotion server that was built in.
        std::optional<std::string> server{};
        uint32_t seed = 1;
        /// Draws every frame to completion.
        bool draw = false;
        std::filesystem::path package = builtPackage();
    };

    /// Launches the game.
    Simulation(const Options& options, Recorder::Listener listener);

    void wait(Seconds duration);
    // One frame each.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();
    /// Down, then up.
    void tap(Vec2 point);

    void background() { engine.enterBackground(); }
    void foreground() { engine.enterForeground(); }
    /// Calls the router entry "title", "selection", "photo" or "1" to "11"; false for any other name.
    bool enter(const std::string& scene);

    engine::Image shot();
    engine::Image photograph(const engine::Canvas& canvas) { return engine.renderer().photograph(canvas).value(); }
    /// In drawing order.
    std::vector<SeenSprite> sprites() const;
    bool hasEnded() const { return engine.hasEnded(); }
    Seconds now() const { return recorder.now; }

    Recorder recorder;
    /// Whether time stands still while a request or work aside is pending. Without it, runs are no longer repeatable.
    bool waitsForAnswers = true;
    engine::Callback afterEachFrame;

private:
    void frame();

    const bool draws;
    const Vec2 gridToScreen;
    TemporaryFolder freshData;
    engine::Engine engine;
    long frames = 0;
};

} // namespace harness
