#pragma once

#include "engine/scene/Geometry.h"

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

enum class ImageFormat { Png, Jpeg };

/// Pixels in memory: 32-bit ABGR, as PNG files decode, top row first. The colours are premultiplied by alpha, so that
/// filtering never pulls a dark fringe out of transparent pixels.
class Image {
public:
    static constexpr int mostPixels = 4096 * 4096;
    static constexpr float longestSide = 8192;
    /// A progressive JPEG file comes in about ten scans, each of which goes over the whole picture again; one that
    /// takes more than this is refused, however small.
    static constexpr int mostJpegScans = 100;

    /// The size in pixels that a PNG or JPEG file declares, without decoding it; none for one plainly cut short.
    static std::optional<Vec2> measure(std::string_view bytes);
    /// None for anything but a sound PNG or JPEG file of at most `pixelLimit` pixels: a JPEG file that ends early or
    /// is damaged anywhere is refused too, and so is a PNG file with a chunk before its pixels that claims more than
    /// the file holds. None too where the pixels cannot be had. One that is wider or taller than `largest` is scaled
    /// down to it on that side, once, as it is decoded; each pixel of it is then the mean of what it covers. The
    /// decoding and the scaling give up, with none, once `stop` is asked for: a PNG file between two rows, a JPEG file
    /// between two steps of its decoder.
    static std::optional<Image> decode(std::string_view bytes, int pixelLimit = mostPixels,
                                       Vec2 largest = {longestSide, longestSide}, const std::stop_token& stop = {});
    /// Takes over a surface of any format whose alpha is not premultiplied.
    static std::optional<Image> convert(SDL_Surface* straight);
    /// A transparent one; none where its pixels cannot be had.
    static std::optional<Image> blank(Vec2 size);

    Vec2 size() const;
    SDL_Surface& surface() const { return *pixels; }
    /// No wider or taller than `largest`, each pixel the mean of those it covers; none once `stop` is asked for, which
    /// is looked at before each row that it reads.
    std::optional<Image> shrunk(Vec2 largest, const std::stop_token& stop = {}) const;
    /// Empty when it fails, or once `stop` is asked for: a PNG file looks at it between two rows, a JPEG one only
    /// when it is done.
    std::string encode(ImageFormat format, const std::stop_token& stop = {}) const;

    /// Keeps only the pixels that drawing needs: no transparent margins, and just one of a flat colour.
    void trim();

    /// The part of the whole picture that the pixels stand for, as shares of its size and with y up.
    Rect covers = unitSquare;
    bool isOpaque = false;

private:
    Image(int width, int height, void* ownPixels);
    static void freeOwnPixels(SDL_Surface* surface);
    static std::optional<Image> decodePng(std::string_view bytes, const std::stop_token& stop);
    static std::optional<Image> decodeJpeg(std::string_view bytes, Vec2 largest, const std::stop_token& stop);
    /// Of pixels whose alpha is straight, as decoders leave them.
    void premultiply();

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels;
};

} // namespace engine
