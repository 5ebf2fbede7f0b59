/*
 * Fits a layer to the stage and pivots it on its centre, ignoring `anchor`.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    size = stage().visibleSize;
}

Transform Layer::toParent() const {
    return Transform::placing(position + centre(), scale, rotation, centre());
}

} // namespace engine
