#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

/// One looped piece of music and any number of overlapping effects, by their file names in the package.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {}

    /// From its beginning.
    void playMusic(const std::string& file);
    void pauseMusic();
    void resumeMusic();
    /// Paused music still counts.
    bool isMusicPlaying() const { return hasMusic; }

    void playEffect(const std::string& file);
    void loopEffect(const std::string& file);
    void pauseEffects();
    void stopEffects();
    /// Frees the effects that are not playing; they are decoded again when next played.
    void forgetIdleEffects() { device->forgetIdleEffects(); }
    /// From 0 to 1, also for the effects that are playing.
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<AudioDevice> device;
    bool hasMusic = false;
};

Audio& audio();

} // namespace engine
