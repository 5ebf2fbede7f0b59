/*
 * Plays a made-up constant sound through the real mixer and reads back what it sends to the sound
 * card. As every sample of the sound has the same level, the sum tells how many copies are
 * playing, wherever each one is in its loop. SDL's dummy driver stands in for a sound card, and a
 * driver that does not exist for a machine without one.
 */
#include "engine/audio/MixerDevice.h"
#include "engine/audio/Audio.h"
#include "tests/engine/BareEngine.h"
#include "tests/support/Process.h"

#include <SDL_mixer.h>
#include <span>

namespace tests {
namespace {

using testing::Each;

constexpr int16_t level = 1000;

/// A stereo WAV file that holds one level for a fiftieth of a second, so that any gap in a loop of it stands out.
std::string hum() {
    // 882 frames at 44,100 a second, with two channels each. At two bytes a sample the data takes
    // 3,528 bytes.
    constexpr uint32_t samples = 2 * 882;
    const auto bytes = [](auto... numbers) {
        // The type of each argument sets its width: four bytes for an int, two for an int16_t. WAV
        // wants them little-endian, so the host must be too.
        return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
    };
    std::string file = "RIFF" + bytes(36 + 2 * samples) + "WAVEfmt " +
                       bytes(16, int16_t{1}, int16_t{2}, 44100, 4 * 44100, int16_t{4}, int16_t{16}) + "data" +
                       bytes(2 * samples);
    for (uint32_t sample = 0; sample < samples; ++sample)
        file += bytes(level);
    return file;
}

/// The next few buffers that go to the sound card.
std::vector<int16_t> listen() {
    struct Tape {
        std::vector<int16_t> samples;
        std::atomic<int> buffers = 0;
    } tape;
    // The mixer calls this on its own thread, so the count is atomic. The hook comes off before
    // the samples are read, and before the tape goes out of scope.
    Mix_SetPostMix(
        [](void* data, Uint8* mix, int bytes) {
            Tape& tape = *static_cast<Tape*>(data);
            std::ranges::copy(std::span(reinterpret_cast<int16_t*>(mix), bytes / 2), std::back_inserter(tape.samples));
            ++tape.buffers;
        },
        &tape);
    EXPECT_TRUE(eventually([&] { return tape.buffers >= 4; }));
    Mix_SetPostMix(nullptr, nullptr);
    return tape.samples;
}

class Mixer : public BareEngine {
protected:
    Audio open(const char* driver) {
        pack("hum.wav", hum());
        // SDL reads the variable when audio opens, so it must be set first.
        setenv("SDL_AUDIODRIVER", driver, true);
        return Audio(openMixerDevice());
    }
};

TEST_F(Mixer, EffectsOverlapLoopWithoutGapsAndFollowTheVolume) {
    Audio sound = open("dummy");
    sound.loopEffect("hum.wav");
    sound.loopEffect("hum.wav");
    // A gap in either loop would leave some samples at 1,000 or 0.
    EXPECT_THAT(listen(), Each(2 * level));

    sound.setEffectsVolume(0);
    sound.loopEffect("hum.wav");
    EXPECT_THAT(listen(), Each(0));
    sound.setEffectsVolume(1);
    sound.playEffect("hum.wav");
    // Gives the plain effect time to end, so that the next buffers hold just the three loops, the
    // one started at volume 0 among them.
    listen();
    EXPECT_THAT(listen(), Each(3 * level)) << "a plain effect ends by itself";

    sound.pauseEffects();
    EXPECT_THAT(listen(), Each(0));
}

TEST_F(Mixer, MusicLoopsApartFromTheEffectsAndCountsAsPlayingWhilePaused) {
    Audio sound = open("dummy");
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.playMusic("hum.wav");
    sound.setEffectsVolume(0);
    sound.stopEffects();
    EXPECT_THAT(listen(), Each(level));

    // Playing the paused file again must bring the music back just as resuming does.
    for (const Callback& goOn : {Callback([&] { sound.resumeMusic(); }), {[&] { sound.playMusic("hum.wav"); }}}) {
        sound.pauseMusic();
        EXPECT_THAT(listen(), Each(0));
        EXPECT_TRUE(sound.isMusicPlaying());
        goOn();
        EXPECT_THAT(listen(), Each(level));
    }
}

TEST_F(Mixer, ABrokenSoundIsNamed) {
    Audio sound = open("dummy");
    pack("words.mp3", "Hello");
    sound.playEffect("words.mp3");
    sound.playEffect("absent.mp3");
    sound.playMusic("words.mp3");
    // A broken file is reported at each attempt, as an effect and as music.
    EXPECT_THAT(takeMissing(), ElementsAre("words.mp3", "absent.mp3", "words.mp3"));
}

TEST_F(Mixer, WithNoDeviceAllIsSilentAndOtherwiseTheSame) {
    Audio sound = open("none");
    // Zero means that no device is open, so the rest really runs without one.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    sound.playMusic("hum.wav");
    sound.pauseMusic();
    sound.playEffect("hum.wav");
    sound.playEffect("absent.mp3");
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_THAT(takeMissing(), ElementsAre("absent.mp3"));
}

} // namespace
} // namespace tests
