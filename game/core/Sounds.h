#pragma once

#include "engine/action/Action.h"

namespace game {

struct Sound {
    const char* file;
    bool looped = false;
};

namespace sound {
inline constexpr Sound click{"click.mp3"};
inline constexpr Sound sparkle{"particle.mp3"};
inline constexpr Sound pouring{"pour_milk.mp3", true};
inline constexpr Sound pipe{"water_from_pipe.mp3", true};
inline constexpr Sound creak{"handle_chair.mp3", true};
/// Playing this stops all effects.
inline constexpr Sound silence{nullptr};
} // namespace sound

void play(Sound sound);
/// Plays a sound as a step of a timeline.
engine::Action DelaySound(Sound sound);
void playBackgroundMusic();

} // namespace game
