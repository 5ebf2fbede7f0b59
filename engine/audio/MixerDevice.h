#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

/// The sound card, through SDL_mixer; where there is none, the silent device.
std::unique_ptr<AudioDevice> openMixerDevice();

} // namespace engine
