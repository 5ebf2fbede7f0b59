#pragma once

#include <optional>

namespace engine {

/// A point, a size or an offset, in points. The origin is the lower left corner and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// One factor for both axes, or one for each.
struct Scale : Vec2 {
    constexpr Scale(float both) : Vec2{both, both} {}
    constexpr Scale(float x, float y) : Vec2{x, y} {}
    constexpr Scale(Vec2 factors) : Vec2(factors) {}
};

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const;
    bool meets(const Rect& other) const;
    Rect intersection(const Rect& other) const;
};

inline constexpr Rect unitSquare{{0, 0}, {1, 1}};

/// An affine map: where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales and turns (clockwise) about `pivot`, then brings the pivot to `position`.
    static Transform placing(Vec2 position, Scale scale = 1, float degrees = 0, Vec2 pivot = {});

    Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    Rect bounds(const Rect& rect) const;
    /// The point that maps to `point`; none when the map flattens the plane.
    std::optional<Vec2> undo(Vec2 point) const;
};

/// The unit vector `degrees` anticlockwise from the x axis.
Vec2 direction(float degrees);

} // namespace engine
