"""Plays notes on the sampled instruments of the General MIDI bank, through FluidSynth."""

import ctypes
from typing import NamedTuple

import numpy as np

from dsp import RATE, samples

BANK = b"/usr/share/sounds/sf2/MuseScore_General_Full.sf2"
INSTRUMENTS = {
    "celesta": (0, 8), "glockenspiel": (0, 9), "marimba": (0, 12), "ukulele": (8, 24), "bass": (0, 32),
    "pizzicato": (0, 45), "harp": (0, 46), "strings": (0, 49), "trumpet": (0, 56), "horns": (0, 60),
    "bassoon": (0, 70), "clarinet": (0, 71), "flute": (0, 73), "woodblock": (0, 115), "applause": (0, 126),
    "brushes": (128, 40), "percussion": (128, 0),
}
# Seconds that the slow instruments take to speak; their players come in that much early.
ATTACKS = {"bass": 0.01, "pizzicato": 0.035, "strings": 0.1, "bassoon": 0.015, "clarinet": 0.018, "flute": 0.03}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def key(name):
    """The MIDI key of a name such as C4, F#5 or Bb3."""
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def play(instrument, notes, seconds):
    """Returns `seconds` of dry stereo."""
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(RATE))
    for name, value in (b"reverb.active", 0), (b"chorus.active", 0), (b"lock-memory", 0), \
                       (b"dynamic-sample-loading", 1):
        fluid.fluid_settings_setint(settings, b"synth." + name, value)
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    if fluid.fluid_synth_program_select(synth, 0, fluid.fluid_synth_sfload(synth, BANK, 0), *INSTRUMENTS[instrument]):
        raise RuntimeError(f"the bank has no {instrument}")

    # Velocity 0 releases a key, and sorts before a new stroke at the same moment.
    events = [(samples(note.start), note.velocity, note.key) for note in notes]
    events += [(samples(note.start + note.length), 0, note.key) for note in notes]
    frames = np.zeros((samples(seconds), 2), np.float32)
    done = 0
    for due, velocity, pressed in sorted(events) + [(len(frames), 0, 0)]:
        stretch = frames[done:due]
        buffer = ctypes.c_void_p(stretch.ctypes.data)
        fluid.fluid_synth_write_float(synth, len(stretch), buffer, 0, 2, buffer, 1, 2)
        fluid.fluid_synth_noteon(synth, 0, pressed, velocity)
        done = due
    fluid.delete_fluid_synth(synth)
    fluid.delete_fluid_settings(settings)
    return frames.T.astype(float)
