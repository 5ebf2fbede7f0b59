"""Every sound of the game: its file, its recipe and its place in the mix.

The game plays everything at full volume, so the mix is made here.
"""

import zlib
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

import dsp
import effects
import mp3
import music
import voices


class Sound(NamedTuple):
    name: str
    recipe: Callable
    lufs: float
    ceiling: float  # dBFS
    loop: float = 0  # Seconds, if the game loops it.
    longest: float = np.inf  # Seconds until the game plays the next cue.

    @property
    def path(self):
        return Path(__file__).resolve().parent.parent / f"{self.name}.mp3"

    def render(self):
        rng = np.random.default_rng(zlib.crc32(self.name.encode()))
        signal = self.recipe(rng, self.loop) if self.loop else trim(self.recipe(rng))
        # The limiter takes a little loudness away, which the next round gives back.
        for _ in range(3):
            signal = dsp.limit(dsp.at_loudness(signal, self.lufs), self.ceiling)
        return signal

    def make(self):
        (mp3.write_loop if self.loop else mp3.write)(self.path, self.render())
        return self.path.name


def trim(signal):
    height = np.abs(signal).max(axis=0)
    first = max(0, np.argmax(height > 0.015 * height.max()) - dsp.samples(0.001))
    last = np.flatnonzero(height > 0.002 * height.max())[-1]
    return dsp.fade_out(signal[:, first:last], 0.02)


MUSIC = Sound("background_music", music.THEME.perform, -26, -13.5, loop=music.THEME.length)
BURST = Sound("particle", effects.sparkle, -26, -15)
CHEER = Sound("cheer", effects.cheer, -22.5, -12.5)
VOICES = [Sound(name, partial(voices.praise, line), -17, -8.5) for name, line in voices.PRAISE.items()]
LOOPS = [
    Sound("pour_milk", effects.milk, -25, -13.5, loop=5),
    Sound("water", effects.water, -25, -13.5, loop=5),
    Sound("water_from_pipe", effects.pipe, -25, -13.5, loop=5),
    Sound("add butter", effects.butter, -26, -13.5, loop=2.4),
    Sound("sugar_grinder", effects.sugar, -27, -13.5, loop=4),
    Sound("add_powder", effects.powder, -27, -13.5, loop=4),
    Sound("handle_chair", effects.valve, -26, -13.5, loop=1.5),
    Sound("machine_stir", effects.mixer, -25, -13.5, loop=4),
    Sound("truck", effects.truck, -27, -13.5, loop=6),
]
SOUNDS = [
    MUSIC, BURST, CHEER, *VOICES, *LOOPS,
    Sound("win_contest_music", music.fanfare, -18, -6),
    Sound("click", effects.click, -27, -9, longest=0.25),
    Sound("Tick", effects.tick, -29, -8, longest=1),
    Sound("camera", effects.camera, -27, -7),
    Sound("crack_egg", effects.egg, -26, -7),
    Sound("pour1", effects.cream, -23, -10),
    Sound("popup_open", effects.popup, -22, -10),
    Sound("Char_jump", effects.jump, -21, -9, longest=1.5),
    Sound("main panel tap", effects.landing, -24, -9, longest=0.41),
    Sound("item go woosh", effects.whoosh, -25, -10, longest=0.5),
]
