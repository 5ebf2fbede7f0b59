/*
 * Reports each command to the platform and then passes it to the device. The report comes first,
 * so a sound that turns out to be missing is observed too; file names are resolved within the
 * package on the way.
 */
#include "engine/audio/Audio.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

namespace engine {

void Audio::playMusic(const std::string& file) {
    platform().observe("music", "play " + file);
    // Records whether the latest piece could be started. Pausing and resuming leave it alone, and
    // a failed start clears it even if earlier music had been playing.
    hasMusic = device->playMusic(files().packagedPath(file));
    if (!hasMusic)
        reportMissing(file);
}

void Audio::pauseMusic() {
    platform().observe("music", "pause");
    device->setMusicPaused(true);
}

void Audio::resumeMusic() {
    platform().observe("music", "resume");
    device->setMusicPaused(false);
}

void Audio::playEffect(const std::string& file) {
    platform().observe("effect", file);
    if (!device->playEffect(files().packagedPath(file), false))
        reportMissing(file);
}

void Audio::loopEffect(const std::string& file) {
    platform().observe("loop", file);
    if (!device->playEffect(files().packagedPath(file), true))
        reportMissing(file);
}

void Audio::pauseEffects() {
    platform().observe("effects", "pause");
    // Nothing ever resumes an effect, so its channel is better freed than held.
    device->stopEffects();
}

void Audio::stopEffects() {
    platform().observe("effects", "stop");
    device->stopEffects();
}

void Audio::setEffectsVolume(float volume) {
    platform().observe("volume", format("%g", volume));
    device->setEffectsVolume(volume);
}

} // namespace engine
