#pragma once

#include "engine/scene/Sprite.h"

namespace game {

/// Keeps the music, the effects' volume and a scene's sound button in line with the stored switch.
class SoundSwitch {
public:
    enum class Music { Resumes, StartsOver };

    SoundSwitch(engine::Sprite& soundButton, Music whenSwitchedOn);

    void toggle();

private:
    void SoundChecking();
    void apply(bool on);

    engine::Sprite& soundButton;
    Music whenSwitchedOn;
};

} // namespace game
