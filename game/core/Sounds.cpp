/*
 * Turns a Sound into one engine call: a null file stops the effects, a looped one repeats, any
 * other plays once. DelaySound defers that same choice to a timeline.
 */
#include "game/core/Sounds.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"

namespace game {

using namespace engine;

void play(Sound sound) {
    if (!sound.file)
        audio().stopEffects();
    else if (sound.looped)
        audio().loopEffect(sound.file);
    else
        audio().playEffect(sound.file);
}

Action DelaySound(Sound sound) {
    return call([sound] { play(sound); });
}

void playBackgroundMusic() {
    audio().playMusic("background_music.mp3");
}

} // namespace game
