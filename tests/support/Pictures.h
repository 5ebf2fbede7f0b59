#pragma once

#include "engine/render/Image.h"

#include <gmock/gmock.h>

namespace tests {

/// 0xAARRGGBB, premultiplied.
using Pixel = uint32_t;

namespace ink {
inline constexpr Pixel none = 0;
inline constexpr Pixel black = 0xff000000;
inline constexpr Pixel white = 0xffffffff;
inline constexpr Pixel red = 0xffff0000;
inline constexpr Pixel green = 0xff00ff00;
inline constexpr Pixel blue = 0xff0000ff;
} // namespace ink

/// A PNG file. `colorAt` is asked for the middle of each pixel, with y up.
std::string png(engine::Vec2 size, const std::function<Pixel(engine::Vec2)>& colorAt);
std::string png(engine::Vec2 size, Pixel color);
/// A picture whose left half is of one colour and whose right half is of another.
engine::Image halves(engine::Vec2 size, Pixel left, Pixel right);
/// A small PNG file whose header claims this size.
std::string pngClaiming(uint32_t width, uint32_t height);

/// With y up.
Pixel pixelAt(const engine::Image& image, engine::Vec2 point);

MATCHER_P(LooksLike, color, (std::ostringstream() << "looks like " << std::hex << color).str()) {
    *result_listener << "that is " << std::hex << arg;
    const auto differs = [&](int shift) { return std::abs(int(arg >> shift & 255) - int(color >> shift & 255)) > 4; };
    return !differs(0) && !differs(8) && !differs(16) && !differs(24);
}

MATCHER_P2(IsWithin, distance, point, "is near " + testing::PrintToString(point)) {
    return std::abs(arg.x - point.x) <= distance && std::abs(arg.y - point.y) <= distance;
}

inline auto IsAt(float x, float y, float distance = 0.01) {
    return IsWithin(distance, engine::Vec2{x, y});
}

} // namespace tests

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine
