/*
 * Plays whole games as fast as they will go and prints how long that takes: first the logic alone,
 * then with drawing at two screen sizes. The drawing reports set the game's frames against the
 * bare SDL loop on the same screen.
 */
#include "tools/bench/BareLoop.h"
#include "tools/harness/CommandLine.h"
#include "tools/harness/Player.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

using namespace harness;

namespace {

using Clock = std::chrono::steady_clock;

constexpr char usage[] = "usage: bench (it takes no options, and runs for 10 to 15 minutes)";

/// The first second opens the window and meets each way of drawing: it is start-up, not play.
constexpr double firstSecond = 1;

struct Frame {
    double milliseconds;
    std::string scene;
    /// Simulated seconds since launch.
    double time;
};

void playThrough(Simulation& game) {
    if (!Player(game).finishGame())
        throw std::runtime_error("the game got stuck in " + game.recorder.scene);
}

/// Every frame of a whole game, with the touch before it. The first, which opens the window, counts as start-up.
std::vector<Frame> timeFrames(Vec2 screen) {
    Simulation game({.size = screen, .draw = true}, {});
    // Played before the callback is set, so that opening the window is in no frame's time.
    game.wait(engine::frameInterval);
    std::vector<Frame> frames;
    auto last = Clock::now();
    game.afterEachFrame = [&] {
        const auto now = Clock::now();
        // The time since the last callback, so it takes in everything between two frames, the
        // player's touches included.
        frames.push_back({Seconds(now - last).count() * 1000, game.recorder.scene, game.now().count()});
        last = now;
    };
    playThrough(game);
    return frames;
}

void reportDrawing(Vec2 screen) {
    // Measured before and after the game and averaged, so that a machine that slows down or speeds
    // up meanwhile distorts the ratio less.
    const Seconds bareBefore = bench::bareFrame(screen);
    std::vector<Frame> frames = timeFrames(screen);
    const double bare = (bareBefore + bench::bareFrame(screen)).count() / 2 * 1000;
    double mean = 0;
    for (const Frame& frame : frames)
        mean += frame.milliseconds / frames.size();
    // Ascending by time; the percentile and the longest frames below both depend on it.
    std::ranges::sort(frames, {}, &Frame::milliseconds);

    std::printf("%gx%g, %zu frames\n", screen.x, screen.y, frames.size());
    std::printf("  mean frame       %6.2f ms, %.2f times the bare loop's %.2f ms\n", mean, mean / bare, bare);
    // Of 6000 frames this is the one at index 5940, with 59 slower ones after it.
    std::printf("  99th percentile  %6.2f ms\n", frames[frames.size() * 99 / 100].milliseconds);
    const auto over = [&](double milliseconds) {
        return std::ranges::count_if(
            frames, [&](const Frame& frame) { return frame.time > firstSecond && frame.milliseconds > milliseconds; });
    };
    // The limits are one frame at 60 and at 30 frames a second. The first second is left out of
    // these two counts only.
    std::printf("  over 16.7 ms: %td; over 33.3 ms: %td\n", over(1000 / 60.), over(1000 / 30.));
    std::printf("  longest frames  ");
    for (auto frame = frames.rbegin(); frame != frames.rbegin() + 5; ++frame)
        std::printf(" %.2f ms in %s at %.2f s;", frame->milliseconds, frame->scene.c_str(), frame->time);
    std::printf("\n");
    // Shows this size's figures before the next long run, even when the output goes to a pipe or
    // file.
    std::fflush(stdout);
}

void reportLogic() {
    const auto start = Clock::now();
    Simulation game({}, {});
    playThrough(game);
    std::printf("logic alone: %.2f s for a game of %.0f s\n", Seconds(Clock::now() - start).count(),
                game.now().count());
}

} // namespace

int main(int count, char** words) try {
    // Help comes before the check on the count, which would refuse it as an option.
    if (answeredHelp({words + 1, words + count}, usage))
        return 0;
    if (count > 1)
        throw std::runtime_error(usage);
    reportLogic();
    reportDrawing({1024, 768});
    reportDrawing({1920, 1080});
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
