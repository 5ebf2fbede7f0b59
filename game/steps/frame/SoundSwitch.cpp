/*
 * Brings the music, the effects' volume and the button in line with the stored setting when the
 * switch is built, and reverses them on each toggle.
 */
#include "game/steps/frame/SoundSwitch.h"

#include "engine/audio/Audio.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Sounds.h"

namespace game {

using namespace engine;

SoundSwitch::SoundSwitch(Sprite& soundButton, Music whenSwitchedOn)
    : soundButton(soundButton), whenSwitchedOn(whenSwitchedOn) {
    SoundChecking();
}

void SoundSwitch::SoundChecking() {
    const bool on = settings().getBool(SettingsKeys::isSound);
    // Music that already plays is left alone, so that a new scene does not restart it.
    if (!on || !audio().isMusicPlaying())
        apply(on);
}

void SoundSwitch::toggle() {
    const bool on = !settings().getBool(SettingsKeys::isSound);
    apply(on);
    settings().set(SettingsKeys::isSound, on);
}

void SoundSwitch::apply(bool on) {
    if (!on)
        audio().pauseMusic();
    else if (audio().isMusicPlaying() && whenSwitchedOn == Music::Resumes)
        audio().resumeMusic();
    else
        playBackgroundMusic();
    // Effects are muted by volume, so callers may go on playing them.
    audio().setEffectsVolume(on ? 1 : 0);
    soundButton.setPicture(on ? "BT_Sound.png" : "BT_Mute.png");
}

} // namespace game
