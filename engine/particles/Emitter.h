#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

/// One kind of particle and how it is born and flies. docs/assets.md explains the fields.
struct Emitter {
    struct Range {
        float least = 0;
        float most = least;
    };

    std::shared_ptr<Texture> picture;
    float rate = 0;
    int count = 0;
    float delay = 0;
    float duration = 0;
    Range life{1};
    Vec2 origin;
    Vec2 spread;
    Range angle;
    Range speed;
    bool ring = false;
    Vec2 gravity;
    float drag = 0;
    Range size{16};
    float endScale = 1;
    Range rotation;
    Range spin;
    bool aligned = false;
    std::vector<Color> colors;
    float opacity = 1;
    float fadeIn = 0;
    float fadeOut = 0;

    /// The emitters of a property-list file of the package; none when it is missing or broken.
    static std::vector<Emitter> load(const std::string& file);
};

} // namespace engine
