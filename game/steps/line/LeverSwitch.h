#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The lever that sets a machine going.
class LeverSwitch : public Sprite {
public:
    LeverSwitch() : Sprite(upPicture) {}

    void pull() { setPicture("screen5_switch2.png"); }

    Action springBack() {
        return call([this] { setPicture(upPicture); });
    }

private:
    static constexpr char upPicture[] = "screen5_switch1.png";
};

} // namespace game
