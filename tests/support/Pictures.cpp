/*
 * Makes small pictures for tests and reads their pixels back. Colours cross between the two byte
 * orders in `swapped`, on the way in and on the way out, so callers deal with ARGB alone.
 */
#include "tests/support/Pictures.h"

#include <SDL.h>
#include <zlib.h>

namespace tests {
namespace {

using namespace engine;

Pixel& pixel(const Image& image, Vec2 point) {
    const SDL_Surface& surface = image.surface();
    // Rows are stored from the top: in a picture 10 high, y = 0.5 is row 9. The pitch is in bytes,
    // four to a pixel.
    return static_cast<Pixel*>(surface.pixels)[(surface.h - 1 - int(point.y)) * surface.pitch / 4 + int(point.x)];
}

/// Between the tests' ARGB and an image's ABGR.
Pixel swapped(Pixel color) {
    // Trades red and blue, so doing it twice gives the colour back.
    return (color & 0xff00ff00) | (color >> 16 & 0xff) | (color & 0xff) << 16;
}

} // namespace

std::string png(Vec2 size, const std::function<Pixel(Vec2)>& colorAt) {
    const Image image = Image::blank(size).value();
    for (float y = 0.5; y < size.y; ++y)
        for (float x = 0.5; x < size.x; ++x)
            pixel(image, {x, y}) = swapped(colorAt({x, y}));
    return image.encode(ImageFormat::Png);
}

std::string png(Vec2 size, Pixel color) {
    return png(size, [color](Vec2) { return color; });
}

Image halves(Vec2 size, Pixel left, Pixel right) {
    Image image = Image::blank(size).value();
    SDL_Surface& surface = image.surface();
    const SDL_Rect leftHalf{0, 0, surface.w / 2, surface.h};
    // Takes the odd column: a width of 5 is split into 2 and 3.
    const SDL_Rect rightHalf{surface.w / 2, 0, surface.w - surface.w / 2, surface.h};
    SDL_FillRect(&surface, &leftHalf, swapped(left));
    SDL_FillRect(&surface, &rightHalf, swapped(right));
    return image;
}

std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string file = png({1, 1}, ink::red);
    const auto put = [&](size_t at, uint32_t number) {
        for (size_t byte = 0; byte < 4; ++byte)
            file[at + byte] = number >> (24 - 8 * byte);
    };
    put(16, width);
    put(20, height);
    // The checksum covers the chunk's type and its 13 bytes of data; left as it was, it would
    // betray the new size.
    put(29, crc32(0, reinterpret_cast<const Bytef*>(&file[12]), 17));
    return file;
}

Pixel pixelAt(const Image& image, Vec2 point) {
    return swapped(pixel(image, point));
}

} // namespace tests
