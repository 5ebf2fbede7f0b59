"""Reads a score (the head of theme.score explains the notation) and performs it."""

from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

import numpy as np

import sampler
from dsp import at_loudness, fade_out, highpass, lowpass, place, reverberate, samples, silence

RING_OUT = 2.5
STRUM = 0.011
DYNAMICS = {"p": 62, "mp": 70, "mf": 78, "f": 86}
ACCENTS = {"!": 12, "?": -16}


class Part(NamedTuple):
    instrument: str
    level: float
    pan: float
    legato: float


class Stroke(NamedTuple):
    beat: float
    beats: float
    keys: list
    velocity: float


def cells(bars):
    """Yields (beat, beats, text) for the cells of a row; the cells of a bar share its four beats evenly."""
    for number, bar in enumerate(bars):
        for index, text in enumerate(bar):
            yield 4 * (number + index / len(bar)), 4 / len(bar), text


class Score:
    def __init__(self, file_name):
        self.parts, self.names, self.strokes = {}, {}, defaultdict(list)
        self.beats = 0
        for line in (Path(__file__).parent / file_name).read_text().splitlines():
            head, *bars = (field.split() for field in line.rstrip(" |").split("|"))
            if head and not head[0].startswith("#"):
                self.read(head, bars)

    def read(self, head, bars):
        match head:
            case ["tempo", tempo, "swing", swing]:
                self.tempo, self.swing = float(tempo), float(swing)
            case ["part", name, instrument, *numbers]:
                self.parts[name] = Part(instrument, *map(float, numbers))
            case [name, "=", *notes]:
                self.names[name] = [int(note) if note.isdigit() else sampler.key(note) for note in notes]
            case [dynamic] if dynamic in DYNAMICS:
                self.chords, self.velocity = bars, DYNAMICS[dynamic]
                self.system_start = self.beats
                self.beats += 4 * len(bars)
            case [part] if part in self.parts:
                self.read_row(self.strokes[part], (bars * len(self.chords))[:len(self.chords)])
            case _:
                raise ValueError(f"cannot read the line that starts with {head}")

    def read_row(self, strokes, bars):
        for beat, beats, text in cells(bars):
            if text == "-":
                strokes[-1] = strokes[-1]._replace(beats=strokes[-1].beats + beats)
            elif text != ".":
                swell = 7 * np.sin(np.pi * beat / (4 * len(bars)))
                pulse = 4 if beat % 2 == 0 else 0 if beat % 1 == 0 or beats > 0.5 else -5
                velocity = self.velocity + swell + pulse + ACCENTS.get(text[-1], 0)
                strokes.append(Stroke(self.system_start + beat, beats, self.keys(text.rstrip("!?"), beat), velocity))

    def keys(self, text, beat):
        if text[0].isupper():
            return [sampler.key(text)]
        if text != "x":
            return self.names[text]
        chord = [name for start, _, name in cells(self.chords) if start <= beat][-1]
        return self.names[chord.split("/")[0]]

    def seconds(self, beat):
        return (beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, self.swing, 1])) * 60 / self.tempo

    def notes(self, part, rng):
        """The part as a person plays it: never quite on time or twice alike, chords strummed down and up."""
        attack = sampler.ATTACKS.get(self.parts[part].instrument, 0)
        for stroke in self.strokes[part]:
            start = self.seconds(stroke.beat)
            length = (self.seconds(stroke.beat + stroke.beats) - start) * self.parts[part].legato
            start = max(0, start - attack + rng.normal(0, 0.004))
            for index, key in enumerate(stroke.keys[::-1] if stroke.beat % 1 else stroke.keys):
                delay = STRUM * index
                yield sampler.Note(start + delay, length - delay, key, round(stroke.velocity + rng.normal(0, 3)))

    @property
    def length(self):
        return self.seconds(self.beats)

    def perform(self, rng, seconds):
        """Mixes the parts into a ring of `seconds`: notes that ring past its end sound on at its start."""
        mix = silence(seconds)
        for name, part in self.parts.items():
            stem = sampler.play(part.instrument, list(self.notes(name, rng)), seconds + RING_OUT)
            stem = at_loudness(0.4 * stem + 0.6 * stem.mean(axis=0), -20 + part.level)
            place(mix, stem, 0, pan=part.pan)
        return reverberate(lowpass(highpass(mix, 55), 9000), 1.4, -11)


THEME = Score("theme.score")
FANFARE = Score("fanfare.score")


def fanfare(rng):
    return fade_out(FANFARE.perform(rng, FANFARE.length + RING_OUT)[:, :samples(FANFARE.length + 0.8)], 1)
