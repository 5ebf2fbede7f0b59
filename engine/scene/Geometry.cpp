/*
 * Computes with rectangles whose edges count as inside and with affine maps that turn, scale,
 * combine and invert.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return !isEmpty() && meets({point, point});
}

bool Rect::meets(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart give a maximum below the minimum, which counts as empty: 0 to 1
    // with 2 to 3 gives 2 to 1.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::placing(Vec2 position, Scale scale, float degrees, Vec2 pivot) {
    const Vec2 right = direction(-degrees);
    Transform result{right * scale.x, Vec2{-right.y, right.x} * scale.y};
    // The origin is still zero here, so this is the pivot merely scaled and turned.
    result.origin = position - result(pivot);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are offsets, not points, so they must not pick up the outer origin.
    const Transform linear{xAxis, yAxis};
    return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size().x;
    const Vec2 up = yAxis * rect.size().y;
    // Half the extent of the turned box: a unit square at 45 degrees reaches about 0.71 each way.
    const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    const Vec2 centre = (*this)(rect.centre());
    return {centre - reach, centre + reach};
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < 1e-12f)
        return std::nullopt;
    const Vec2 offset = point - origin;
    // Cramer's rule: with a scale of 2 and origin (3, 0), the point (5, 0) has offset (2, 0) and
    // area 4, giving (1, 0).
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / area;
}

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace engine
