#pragma once

#include "engine/scene/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct Color {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
};

struct Quad {
    Texture* texture = nullptr;
    /// Maps the unit square, which stands for the whole texture, to the screen.
    Transform transform{};
    /// The part of that square to draw.
    Rect part = unitSquare;
    Color tint{};
    /// From 0 to 1.
    float opacity = 1;
    /// Of a sprite; empty for particles, text and limbs.
    std::string_view pictureName{};
    Rect clip{};
    int globalZ = 0;

    Rect bounds() const { return transform.bounds(part); }
};

/// One frame as plain data: what to draw, from back to front. It is good until the scene changes.
class Canvas {
public:
    explicit Canvas(Vec2 size) : size(size), clip{{}, size} {}

    /// Adds a quad with the present `clip` and `globalZ`.
    void add(Quad quad) {
        quad.clip = clip;
        quad.globalZ = globalZ;
        list.insert(std::ranges::upper_bound(list, globalZ, {}, &Quad::globalZ), quad);
    }
    const std::vector<Quad>& quads() const { return list; }

    const Vec2 size;
    Rect clip;
    int globalZ = 0;
    /// How far the whole frame is faded to black, from 0 to 1.
    float darkness = 0;

private:
    std::vector<Quad> list;
};

} // namespace engine
