#pragma once

#include <filesystem>

namespace engine {

/// Where sound goes. This one is silent; `MixerDevice` is heard.
/// The play calls return false for a file that is missing or broken.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool playMusic(const std::filesystem::path& file) { return exists(file); }
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual bool playEffect(const std::filesystem::path& file, bool /*looped*/) { return exists(file); }
    virtual void stopEffects() {}
    /// Lets go of the effects that are not playing, which are only kept to be played again.
    virtual void forgetIdleEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}
};

} // namespace engine
