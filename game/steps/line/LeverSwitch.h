/*
 * Swaps a lever between two pictures: `pull()` at once, `springBack()` when a timeline reaches
 * that step.
 */
#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The lever that sets a machine going.
class LeverSwitch : public Sprite {
public:
    LeverSwitch() : Sprite(upPicture) {}

    void pull() { setPicture(pulledPicture); }

    Action springBack() {
        return call([this] { setPicture(upPicture); });
    }

private:
    static constexpr char upPicture[] = "screen5_switch1.png";
    static constexpr char pulledPicture[] = "screen5_switch2.png";
    // Shared ownership keeps the pulled picture's texture alive as long as the lever, even while
    // the other picture shows.
    const std::shared_ptr<Texture> pulledLook = textures().get(pulledPicture);
};

} // namespace game
