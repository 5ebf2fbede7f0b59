/*
 * Measures how much memory stays allocated after pictures have been drawn and let go. main writes
 * test pictures into a temporary package and then runs the two scenarios in turn, each with a Bare
 * engine of its own. A scenario warms up, notes heldMegabytes, draws its pictures, replaces the
 * scene, purges the textures and returns the difference. The figures are only printed: the exit
 * status tells of errors, not of memory held.
 */
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tools/harness/Simulation.h"

#include <SDL_surface.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// Declared by hand and present only in builds with the address sanitizer, whose allocator replaces
// malloc.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace harness;
using engine::operator""_s;

namespace {

constexpr char usage[] = "usage: leftovers [--runs N]";
constexpr Vec2 designSize{200, 100};
constexpr Vec2 middle{100, 50};

/// In megabytes: all that the process has allocated and not freed, the driver's pictures among it.
double heldMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    const size_t held = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 counts = mallinfo2();
    // Large blocks are mapped on their own and counted only in hblkhd, so without it the buffers
    // of big pictures would be missed.
    const size_t held = counts.uordblks + counts.hblkhd;
#endif
    return double(held) / (1 << 20);
}

/// Red at the left edge and blue elsewhere.
engine::Image picture(float side) {
    engine::Image image = engine::Image::blank({side, side}).value();
    const SDL_Surface& pixels = image.surface();
    for (int y = 0; y < pixels.h; ++y) {
        // The pitch is in bytes, so the row is found with a byte pointer before it becomes one to
        // pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels.pixels) + y * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x)
            row[x] = x < 10 ? 0xff0000ff : 0xffff0000;
    }
    return image;
}

class Blank : public engine::Application {
public:
    engine::DrawingAttributes drawingAttributes() const override { return {8, 8, 8, 8, 0, 0}; }
    // The qualifier reaches the constant above, which this method's name hides.
    Vec2 designSize() const override { return ::designSize; }
    void onLaunch() override { engine::createView("Leftovers"); }
    void onBackground() override {}
    void onForeground() override {}
};

/// An engine with an empty scene that draws from its own package, driven by hand.
class Bare {
public:
    Bare(const std::filesystem::path& package, Vec2 visibleSize)
        : engine({.platform = recorder,
                  .host = recorder,
                  .packageFolder = package,
                  .writableFolder = data.path,
                  .visibleSize = visibleSize},
                 std::make_unique<Blank>()) {
        // Launching comes first, as newScene needs the stage.
        engine.launch();
        newScene();
    }

    engine::Scene& newScene(Seconds fade = 0_s) {
        auto made = std::make_unique<engine::Scene>("Empty");
        // The stage takes ownership below; this plain pointer serves to add sprites and moves to
        // the new scene with each replacement.
        scene = made.get();
        engine::stage().replaceScene(std::move(made), fade);
        return *scene;
    }
    void wait(Seconds duration) {
        // Advances the clock and steps the engine but draws nothing; drawing is left to draw and
        // show.
        for (long left = std::lround(duration / engine::frameInterval); left > 0; --left) {
            recorder.now += engine::frameInterval;
            engine.step();
        }
    }
    void draw() { engine.renderer().draw(engine::stage().paint()); }
    /// Frames as the game shows them, either as fast as they come or each waited for, as when the game keeps up.
    void show(int count, bool waiting) {
        for (int frame = 0; frame < count; ++frame) {
            draw();
            engine.renderer().present();
            // Without this wait, frames may queue up in the driver and keep hold of what they use.
            if (waiting)
                engine.renderer().finish();
        }
    }

    // The recorder and the folder come before the engine, which is given both, so they are built
    // earlier and destroyed later.
    Recorder recorder{{}, false};
    TemporaryFolder data;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

/// Pictures drawn small enough to be halved twice, into halvings of sizes of their own, and then faded out through a
/// still of the whole screen.
double drawnIntoThenGone(const std::filesystem::path& package) {
    const std::vector<float> sides = {256, 1024, 1280, 1536};
    const auto name = [](float side) { return std::to_string(int(side)) + ".png"; };
    Bare bare(package, designSize);
    const auto showAndLetGo = [&](float side) {
        // At a scale of 0.02 a side of 1024 shrinks to about 20 and one of 1536 to about 31.
        bare.scene->add<engine::Sprite>(name(side), engine::Pose{middle, 0.02});
        bare.draw();
        bare.newScene(0.5_s);
        // Twice as long as the fade, so that the fade is over before the purge.
        bare.wait(1_s);
        engine::textures().purge();
    };
    // The first also builds what drawing into a picture needs once.
    showAndLetGo(sides[0]);
    // Taken after the first picture, so that the things built once do not count as left over.
    const double before = heldMegabytes();
    for (size_t next = 1; next < sides.size(); ++next)
        showAndLetGo(sides[next]);
    // A few frames of the empty scene, so that what is released only with later drawing is not
    // counted.
    for (int frame = 0; frame < 3; ++frame)
        bare.draw();
    return heldMegabytes() - before;
}

/// Frames of four layers over the whole screen, shown as fast as they can be, pile up in the driver; then the
/// pictures go.
double drawnBehindThenGone(const std::filesystem::path& package) {
    Bare bare(package, {1024, 768});
    // Three empty frames before the first measurement keep the cost of starting to draw out of the
    // result.
    bare.show(3, false);
    const double before = heldMegabytes();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        bare.scene->add<engine::Sprite>(name, engine::Pose{.position = middle, .opacity = 128});
    // Not waited for, so work on these frames may still be pending when their pictures are let go.
    bare.show(6, false);
    bare.newScene();
    bare.wait(engine::frameInterval);
    engine::textures().purge();
    // Waiting on each frame lets the queued work finish before the second measurement.
    bare.show(3, true);
    return heldMegabytes() - before;
}

void report(const char* what, double inPictures, const std::vector<double>& held) {
    std::printf("%s: held after, of the %.0f MB in the pictures, in MB:", what, inPictures);
    for (const double megabytes : held)
        std::printf(" %.2f", megabytes);
    // Needs at least one figure, which main ensures by refusing fewer than one run.
    std::printf("; at most %.2f\n", std::ranges::max(held));
}

} // namespace

int main(int count, char** words) try {
    if (std::any_of(words + 1, words + count, [](std::string_view word) { return word == "--help" || word == "-h"; })) {
        std::printf("%s\n\nDraws pictures with the real renderer in the two ways that once left them with the driver, "
                    "lets\nthem go, and prints how much more the process then holds than before, for each run in an\n"
                    "engine of its own (10 by default, about a second). The figures move with the machine's speed\n"
                    "and load.\n",
                    usage);
        return 0;
    }
    int runs = 10;
    for (int at = 1; at < count; ++at) {
        const std::string_view word = words[at];
        // Takes the following word along with --runs, which is why `at` moves on here as well.
        const std::string_view number = word == "--runs" && at + 1 < count ? words[++at] : "";
        const char* end = number.data() + number.size();
        // The number must use up its whole word: for "5x" reading stops at the x, short of the
        // end, and the usage is thrown.
        if (number.empty() || std::from_chars(number.data(), end, runs) != std::from_chars_result{end, {}} ||
            runs < 1 || runs > 1000)
            throw std::runtime_error(usage);
    }

    // Outlives all the runs, and is deleted before the handler below when one of them throws.
    const TemporaryFolder package;
    for (const float side : {256, 1024, 1280, 1536})
        writePicture(picture(side), package.path / (std::to_string(int(side)) + ".png"), engine::ImageFormat::Png);
    // The scenario asks for these pictures by their bare names, without the "2x" folder.
    create_directories(package.path / "2x");
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        writePicture(picture(1024), package.path / "2x" / name, engine::ImageFormat::Png);

    std::vector<double> drawnInto;
    std::vector<double> drawnBehind;
    for (int run = 0; run < runs; ++run) {
        drawnInto.push_back(drawnIntoThenGone(package.path));
        drawnBehind.push_back(drawnBehindThenGone(package.path));
    }
    report("drawn into, then gone", 6, drawnInto);
    // Four pictures of 1024 by 1024 pixels at four bytes each, 4 MB apiece.
    report("drawn behind, then gone", 16, drawnBehind);
} catch (const std::exception& error) {
    std::fprintf(stderr, "leftovers: %s\n", error.what());
    return 1;
}
