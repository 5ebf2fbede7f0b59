/*
 * Runs the game in simulated time and makes the JPEG files that its picture loading can be fed
 * with. Touches, the back key and wait all go through frame, which moves the clock on by one
 * interval, steps the engine and draws if asked to. Points come in and sprites go out in units of
 * the design grid, with gridToScreen converting between these and the engine's pixels. The JPEG
 * functions share one encoder and differ in its channels and scans.
 */
#include "tools/harness/Simulation.h"

#include "engine/net/Http.h"
#include "game/core/DesignGrid.h"
#include "game/core/GameApplication.h"
#include "game/core/GameGlobals.h"
#include "game/core/ScreenManager.h"

#include <SDL_surface.h>
#include <jpeglib.h>

#include <cmath>
#include <fstream>
#include <span>
#include <utility>

namespace harness {

using namespace game;

std::filesystem::path builtPackage() {
    // The link leads to the running program, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

void writePicture(const Image& picture, const std::string& file, ImageFormat format) {
    // Flushed within the test, as a failed write may otherwise show only when the stream is
    // closed, after the check.
    if (!(std::ofstream(file, std::ios::binary) << picture.encode(format) << std::flush))
        throw std::runtime_error("cannot write " + file);
}

namespace {

/// The brightness first, then each colour's detail whole.
constexpr jpeg_scan_info fewestScans[] = {
    {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}};

/// Four bytes a pixel, as RGBA or as four inks; progressive in the usual passes, or else in `scans`.
std::string jpeg(const Image& picture, J_COLOR_SPACE channels, bool isProgressive,
                 std::span<const jpeg_scan_info> scans = {}) {
    jpeg_compress_struct file{};
    jpeg_error_mgr errors{};
    file.err = jpeg_std_error(&errors);
    jpeg_create_compress(&file);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and leaves it to the caller, hence the free once the bytes
    // are copied.
    jpeg_mem_dest(&file, &bytes, &size);
    const SDL_Surface& pixels = picture.surface();
    file.image_width = pixels.w;
    file.image_height = pixels.h;
    file.input_components = 4;
    file.in_color_space = channels;
    // Has to follow the input colour space, from which it chooses the colours of the file.
    jpeg_set_defaults(&file);
    jpeg_set_quality(&file, 90, true);
    if (isProgressive)
        jpeg_simple_progression(&file);
    // Replaces the script that jpeg_simple_progression has just set up. The library keeps only the
    // pointer, so the scans must live until the file is finished.
    if (!scans.empty()) {
        file.scan_info = scans.data();
        file.num_scans = int(scans.size());
    }
    jpeg_start_compress(&file, true);
    while (file.next_scanline < file.image_height) {
        auto* row = static_cast<unsigned char*>(pixels.pixels) + size_t(file.next_scanline) * pixels.pitch;
        jpeg_write_scanlines(&file, &row, 1);
    }
    jpeg_finish_compress(&file);
    jpeg_destroy_compress(&file);
    std::string written(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return written;
}

} // namespace

std::string progressiveJpeg(const Image& picture) {
    return jpeg(picture, JCS_EXT_RGBA, true);
}

std::string baselineJpeg(const Image& picture) {
    return jpeg(picture, JCS_EXT_RGBA, false);
}

std::string jpegOfScans(const Image& picture, int scans) {
    const std::string file = jpeg(picture, JCS_EXT_RGBA, true, fewestScans);
    const auto byte = [&](size_t index) { return uint8_t(file.at(index)); };
    // The coded data of a scan runs on until the next marker other than a restart: each 0xff in it is followed by 0.
    size_t lastScan = 0;
    // Starts behind the two bytes of the start marker and goes from marker to marker until the end
    // marker, 0xd9.
    size_t at = 2;
    while (byte(at + 1) != 0xd9) {
        const bool isScan = byte(at + 1) == 0xda;
        if (isScan)
            lastScan = at;
        // A segment's length counts its own two bytes but not the marker's, so a length of 17
        // moves on by 19. In a scan that only covers the header, and the loop below passes over
        // the coded data.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
        while (isScan && (byte(at) != 0xff || byte(at + 1) == 0 || (byte(at + 1) >= 0xd0 && byte(at + 1) <= 0xd7)))
            ++at;
    }
    std::string repeated = file.substr(0, at);
    // For six scans the last one is appended twice; for four or fewer the file stays as it is.
    for (int more = std::size(fewestScans); more < scans; ++more)
        repeated.append(file, lastScan, at - lastScan);
    return repeated + file.substr(at);
}

std::string inkJpeg(std::array<uint8_t, 4> inks) {
    const Image picture = Image::blank({8, 8}).value();
    // The first ink goes into the lowest byte, which comes first in memory on a little-endian
    // machine, as the encoder reads the channels. The last is widened before the shift because 255
    // << 24 does not fit an int.
    SDL_FillRect(&picture.surface(), nullptr, inks[0] | inks[1] << 8 | inks[2] << 16 | uint32_t(inks[3]) << 24);
    return jpeg(picture, JCS_CMYK, false);
}

Simulation::Simulation(const Options& options, Recorder::Listener listener)
    : recorder(std::move(listener), options.online), draws(options.draw),
      gridToScreen(options.size / DesignGrid::landscape),
      engine({.platform = recorder,
              .host = recorder,
              .packageFolder = options.package,
              .writableFolder = options.data.empty() ? freshData.path : options.data,
              .visibleSize = options.size,
              .seed = options.seed,
              .drawsEveryFrame = options.draw},
             std::make_unique<GameApplication>()) {
    // Set before the launch, so that the game never starts with the other address.
    if (options.server)
        globals.promotionServer = *options.server;
    engine.launch();
}

void Simulation::frame() {
    if (waitsForAnswers && !stage().isPaused())
        engine.catchUp();
    // Worked out from the frame count, not added up, so rounding errors do not gather over a long
    // run. It is set before the step, so that events in the step carry this frame's time.
    recorder.now = ++frames * frameInterval;
    engine.step();
    if (draws && !stage().isPaused()) {
        engine.renderer().draw(stage().paint());
        engine.renderer().finish();
        engine.renderer().present();
    }
    if (afterEachFrame)
        afterEachFrame();
}

void Simulation::wait(Seconds duration) {
    // Rounded to whole frames: less than half an interval runs none.
    for (long left = std::lround(duration / frameInterval); left > 0; --left)
        frame();
}

void Simulation::down(Vec2 point) {
    stage().touchDown(point * gridToScreen);
    frame();
}

void Simulation::move(Vec2 point) {
    stage().touchMove(point * gridToScreen);
    frame();
}

void Simulation::up() {
    stage().touchUp();
    frame();
}

void Simulation::back() {
    stage().releaseKey();
    frame();
}

void Simulation::tap(Vec2 point) {
    down(point);
    up();
}

bool Simulation::enter(const std::string& scene) {
    if (scene == "title")
        ScreenManager::onSplash();
    else if (scene == "selection")
        ScreenManager::onSelectionScreen();
    else if (scene == "photo")
        ScreenManager::onPhoto();
    else if (const int step = std::atoi(scene.c_str()); std::to_string(step) != scene || !ScreenManager::onScreen(step))
        return false;
    return true;
}

Image Simulation::shot() {
    return photograph(stage().paint());
}

std::vector<SeenSprite> Simulation::sprites() const {
    std::vector<SeenSprite> seen;
    const Canvas canvas = stage().paint();
    for (const Quad& quad : canvas.quads())
        if (!quad.pictureName.empty())
            seen.push_back({std::string(quad.pictureName), quad.bounds().centre() / gridToScreen,
                            quad.bounds().size() / gridToScreen, int(std::lround(quad.opacity * opaque)),
                            quad.texture->size});
    return seen;
}

} // namespace harness
