#pragma once

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

/// A picture that is revealed from its left edge.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent = 0;

protected:
    Rect shownPart() const override { return {{0, 0}, {std::min(percent / 100, 1.f), 1}}; }
};

} // namespace engine
