#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int effectsAtOnce = 32;
constexpr int endlessly = -1;
constexpr int anyChannel = -1;
constexpr int allChannels = -1;

std::shared_ptr<Mix_Chunk> loadEffect(const std::filesystem::path& file) {
    // Left to itself, SDL_mixer does not close a file that it cannot make sense of.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    return {Mix_LoadWAV_RW(source.get(), false), Mix_FreeChunk};
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(effectsAtOnce); }

    ~MixerDevice() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::filesystem::path& file) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        return music && Mix_PlayMusic(music.get(), endlessly) == 0;
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    bool playEffect(const std::filesystem::path& file, bool looped) override {
        std::shared_ptr<Mix_Chunk>& effect = effects[file];
        if (!effect)
            effect = loadEffect(file);
        if (effect)
            Mix_PlayChannel(anyChannel, effect.get(), looped ? endlessly : 0);
        return effect != nullptr;
    }

    /// Freeing an effect stops it. Decoding it again takes moments; keeping them all would take ten megabytes.
    void stopEffects() override { effects.clear(); }

    void forgetIdleEffects() override {
        std::set<const Mix_Chunk*> playing;
        for (int channel = 0; channel < effectsAtOnce; ++channel)
            if (Mix_Playing(channel))
                playing.insert(Mix_GetChunk(channel));
        std::erase_if(effects, [&](const auto& effect) { return !playing.contains(effect.second.get()); });
    }

    void setEffectsVolume(float volume) override { Mix_Volume(allChannels, volume * MIX_MAX_VOLUME); }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
};

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No change of format is allowed: SDL then resamples the finished mix, which keeps loops free of seams.
        if (Mix_OpenAudioDevice(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples, nullptr, 0) == 0)
            return std::make_unique<MixerDevice>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<AudioDevice>();
}

} // namespace engine
