#pragma once

#include "engine/action/Seconds.h"
#include "engine/scene/Geometry.h"

namespace bench {

/// The yardstick: the mean frame of plain SDL drawing one full-screen picture and twelve 300-point sprites.
engine::Seconds bareFrame(engine::Vec2 screen);

} // namespace bench
