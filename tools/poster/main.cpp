/*
 * Measures what the arrival of a large poster costs the running game in frame time and memory.
 * probe starts a local Server and a Simulation that draws every frame, and lets the game run while
 * the server holds the picture back. Only then does it reset the peak memory, start to record
 * frames and release the picture, so the launch stays out of the figures. With --bare the server
 * sends no list, and a similar stretch without a poster is measured for comparison.
 */
#include "engine/render/Image.h"
#include "tools/harness/CommandLine.h"
#include "tools/harness/Simulation.h"

#include <SDL_surface.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <span>

using namespace harness;
using engine::operator""_s;

namespace {

using Clock = std::chrono::steady_clock;

constexpr char usage[] = "usage: poster [--size WxH] [--bare]";
constexpr char loopback[] = "127.0.0.1";
// Both spans are in the game's simulated seconds, not in real ones.
constexpr Seconds heldUntil = 4_s;
constexpr Seconds watchedFor = 3_s;

/// A photograph's worth of detail: smooth shades, fine stripes and a little grain.
engine::Image largePicture() {
    // At four bytes a pixel this takes 64 MB before it is encoded.
    constexpr int side = 4096;
    engine::Image picture = engine::Image::blank({side, side}).value();
    SDL_Surface& pixels = picture.surface();
    // A fixed start, so the grain and thus the picture are the same in every run.
    uint32_t grain = 1;
    for (int y = 0; y < side; ++y) {
        // The pitch is in bytes and the pointer steps by four, hence the division.
        auto* row = static_cast<uint32_t*>(pixels.pixels) + y * pixels.pitch / 4;
        for (int x = 0; x < side; ++x) {
            grain = grain * 1664525 + 1013904223;
            const auto channel = [&](double shade) {
                // The shift keeps the top four bits, 0 to 15, so for shades from 0 to 1 the result
                // lies between 28 and 243.
                return uint32_t(std::clamp(shade * 200 + 28 + (grain >> 28), 0.0, 255.0));
            };
            const double stripes = 0.5 + 0.5 * std::sin(x * 0.05 + std::sin(y * 0.01) * 8);
            row[x] = 0xff000000 | channel(double(y) / side) << 16 | channel(stripes) << 8 | channel(double(x) / side);
        }
    }
    return picture;
}

/// In megabytes, from the kernel's count for this process.
double memory(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    return 0;
}

/// From here on, the peak counts from what is held now.
void resetPeakMemory() {
    // Writing 5 there makes Linux set the process's peak, VmHWM, back to its present resident
    // size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Serves a list of one poster, and its picture only once told to; or, bare, no list at all.
class Server {
public:
    Server(std::string picture, bool bare) : jpeg(std::move(picture)) {
        server.Get("/webservice/api/banner/19", [bare](const httplib::Request&, httplib::Response& response) {
            if (bare)
                return;
            response.set_content(R"({"banner1": [{"bannerlandscape": "/poster.jpg", "bannerportrait": "/poster.jpg",)"
                                 R"( "ituneslink": "https://example.com/poster"}]})",
                                 "application/json");
        });
        server.Get("/poster.jpg", [this](const httplib::Request&, httplib::Response& response) {
            // Blocks the server's thread for this request until release is called; a shared future
            // lets several requests wait at once.
            released.wait();
            response.set_content(jpeg, "image/jpeg");
        });
        port = server.bind_to_any_port(loopback);
        listener = std::jthread([this] { server.listen_after_bind(); });
        // The game must not ask before the server listens, so the constructor returns only when it
        // does.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Server() {
        // Comes before stop, as a request still waiting for the picture would otherwise keep the
        // server's threads from ending.
        release();
        server.stop();
    }

    std::string url() const { return "http://" + std::string(loopback) + ':' + std::to_string(port); }
    void release() {
        // A promise can be fulfilled only once, and release is called both by probe and by the
        // destructor.
        if (!isReleased)
            releasing.set_value();
        isReleased = true;
    }

private:
    std::string jpeg;
    httplib::Server server;
    std::promise<void> releasing;
    std::shared_future<void> released = releasing.get_future().share();
    bool isReleased = false;
    int port = 0;
    // Declared last, so its thread is joined before the server and the promise that it uses are
    // destroyed.
    std::jthread listener;
};

struct Frame {
    // Real time since the frame before, whereas `time` is the game's simulated clock in seconds.
    double milliseconds;
    double time;
    bool showsPoster;
};

std::optional<SeenSprite> poster(const Simulation& game) {
    for (const SeenSprite& sprite : game.sprites())
        if (sprite.picture.starts_with("web_poster") && sprite.opacity > 0)
            return sprite;
    return std::nullopt;
}

void probe(Vec2 screen, bool bare) {
    const std::string jpeg = progressiveJpeg(largePicture());
    Server server(jpeg, bare);
    // Keeps clients that honour this variable from sending requests for the local server through a
    // proxy. It is set before the game launches and can ask for anything.
    setenv("no_proxy", loopback, true);
    Simulation game({.size = screen, .online = true, .server = server.url(), .draw = true}, {});
    // Otherwise the game's time would stand still for the pending picture, which is released only
    // after the wait below.
    game.waitsForAnswers = false;
    game.wait(heldUntil);
    // Read before the reset, which discards it.
    const double launchPeak = memory("VmHWM");
    resetPeakMemory();
    server.release();

    std::vector<Frame> frames;
    auto last = Clock::now();
    game.afterEachFrame = [&] {
        const auto now = Clock::now();
        frames.push_back({Seconds(now - last).count() * 1000, game.now().count(), poster(game).has_value()});
        last = now;
    };
    // A limit in real time, as the frames are not paced and simulated time may run much faster
    // than the download and decoding.
    const auto stopAt = Clock::now() + std::chrono::seconds(120);
    while (!bare && !poster(game) && Clock::now() < stopAt)
        game.wait(engine::frameInterval);
    const std::optional<SeenSprite> shown = poster(game);
    if (!bare && !shown)
        throw std::runtime_error("the poster never came");
    game.wait(bare ? 0.6_s + watchedFor : watchedFor);

    // Sorted as a copy, because the search for the arrival needs the frames in their order.
    std::vector<Frame> longest = frames;
    std::ranges::sort(longest, std::greater{}, &Frame::milliseconds);
    if (bare) {
        std::printf("%gx%g, without a poster, from %.2f s\n", screen.x, screen.y, heldUntil.count());
    } else {
        // Always found here: without a poster on the screen, probe has thrown already, and the
        // same test marks the frames.
        const auto arrival = std::ranges::find_if(frames, &Frame::showsPoster);
        std::printf("%gx%g: a %dx%d progressive JPEG of %zu bytes, let through at %.2f s\n", screen.x, screen.y, 4096,
                    4096, jpeg.size(), heldUntil.count());
        std::printf("  poster shown at %.2f s, %td frames later, kept at %gx%g pixels\n", arrival->time,
                    arrival - frames.begin(), shown->pictureSize.x, shown->pictureSize.y);
    }
    std::printf("  longest frames  ");
    // Needs at least three frames, which the seconds watched provide.
    for (const Frame& frame : std::span(longest).first(3))
        std::printf(" %.2f ms at %.2f s;", frame.milliseconds, frame.time);
    std::printf(" of %zu frames until %.2f s\n", frames.size(), frames.back().time);
    std::printf("  peak memory      %7.1f MB while it comes and shows (%.1f MB over the launch before it)\n",
                memory("VmHWM"), launchPeak);
    std::fflush(stdout);
}

} // namespace

int main(int count, char** words) try {
    if (answeredHelp({words + 1, words + count}, usage))
        return 0;
    Vec2 screen{1024, 768};
    bool bare = false;
    for (int at = 1; at < count; ++at) {
        if (std::string(words[at]) == "--bare")
            bare = true;
        else if (std::string(words[at]) == "--size" && at + 1 < count)
            screen = parseSize(words[++at]);
        else
            throw std::runtime_error(usage);
    }
    probe(screen, bare);
} catch (const std::exception& error) {
    std::fprintf(stderr, "poster: %s\n", error.what());
    return 1;
}
