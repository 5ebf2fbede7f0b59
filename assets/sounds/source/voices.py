"""Spoken lines. Festival's voice supplies the shapes of the mouth; the melody of each line is written here."""

import functools
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np
from scipy import ndimage, signal

from dsp import RATE, clock, highpass, lowpass, pad, phase, resonate, reverberate, samples

VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
VOICE_RATE = 32000
FRAME = 0.005
CEPSTRUM_SIZE = 45
MEL_WARP = 0.45
CLEARER_PRONUNCIATIONS = [
    """(lex.add.entry '("awesome" nil (((aa) 1) ((s ah m) 0))))""",
    """(lex.add.entry '("fabulous" nil (((f ae) 1) ((b y uh) 0) ((l ax s) 0))))""",
]
FAINT_CONSONANTS = {"f": 0.8, "th": 0.6, "p": 0.5, "k": 0.4, "t": 0.3}  # Nepers of extra gain.


class Line(NamedTuple):
    words: str
    tune: list  # For each vowel: semitones at its start, in its middle and at its end, and how much it is drawn out.


PRAISE = {
    "awesome": Line("awesome", [(4, 7, 8, 1.55), (2, 0, -2, 0.8)]),
    "fabuslous": Line("fabulous", [(3, 7, 8, 1.3), (6, 4, 3, 1.2), (1, -1, -2, 1)]),
    "fantastic": Line("fantastic", [(3, 3, 2, 1), (5, 9, 10, 1.3), (3, 0, -2, 1.1)]),
    "have_so_much_funn": Line("this is so much fun",
                              [(3, 4, 4, 1), (3, 2, 2, 1), (5, 9, 10, 1.6), (6, 4, 3, 1), (7, 8, 2, 1.3)]),
    "impressive": Line("impressive", [(2, 2, 1, 1), (6, 9, 10, 1.35), (3, 0, -2, 1.1)]),
    "nicework": Line("nice work", [(2, 7, 9, 1.5), (5, 3, -2, 1)]),
    "perfect-04": Line("perfect", [(4, 7, 8, 0.9), (2, 0, -2, 1.1)]),
    "thank_kindly": Line("thank you kindly", [(5, 7, 8, 1.1), (5, 3, 2, 1), (5, 8, 8, 1.15), (2, 0, 0, 1.1)]),
    "woderful": Line("wonderful", [(3, 8, 10, 1.5), (8, 5, 3, 1), (2, 1, 0, 1.1)]),
}


@functools.cache
def articulate(words):
    """Returns the mel-cepstrum and the voicing of each frame, and the phones as (first frame, end frame, name)."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["festival", "--batch", "(voice_cmu_us_slt_arctic_hts)", *CLEARER_PRONUNCIATIONS,
                        f'(hts_dump_feats (SynthText "{words}!") hts_feats_list "labels")'], cwd=folder, check=True)
        subprocess.run(["hts_engine", "-m", VOICE, "-om", "cepstra", "-of", "pitch", "-od", "phones", "labels"],
                       cwd=folder, check=True)
        cepstra = np.fromfile(Path(folder, "cepstra"), np.float32).reshape(-1, CEPSTRUM_SIZE)
        voiced = np.fromfile(Path(folder, "pitch"), np.float32) > 0
        labels = [line.split() for line in Path(folder, "phones").read_text().splitlines()]
    phones = [(round(int(start) / 1e7 / FRAME), round(int(end) / 1e7 / FRAME), label.split("-")[1].split("+")[0])
              for start, end, label in labels]
    for start, end, name in phones:
        cepstra[start:end, 0] += FAINT_CONSONANTS.get(name, 0) * np.hanning(end - start) ** 0.5
    return cepstra, voiced, phones


def act(line, pace):
    """Retimes a line. Returns the cepstrum, the voicing and the pitch in semitones of each new frame."""
    cepstra, voiced, phones = articulate(line.words)
    frames, knots, semitones = [], [], []
    tune = iter(line.tune)
    for start, end, name in phones[1:-1]:
        count = (end - start) / pace
        if name[0] in "aeiou":
            *pitches, stretch = next(tune)
            count *= stretch
            knots += [len(frames) + share * count for share in (0, 0.5, 0.95)]
            semitones += pitches
        frames += list(np.linspace(start, end, round(count), endpoint=False))
    frames = [frames[0] - 2, frames[0] - 1, *frames, *range(*phones[-1][:2])[:10]]
    cepstra = np.transpose([np.interp(frames, np.arange(len(column)), column) for column in cepstra.T])
    melody = np.interp(np.arange(len(frames)), knots + [len(frames)], semitones + [semitones[-1] - 1])
    return cepstra, voiced[np.round(frames).astype(int)], ndimage.gaussian_filter1d(melody, 4)


def log_response(cepstra, hertz):
    """The throat's complex log gain for each frame, at that frame's row of frequencies."""
    delay = np.exp(-2j * np.pi * np.minimum(hertz / VOICE_RATE, 0.5))
    return np.polynomial.polynomial.polyval((delay - MEL_WARP) / (1 - MEL_WARP * delay), cepstra.T[..., None], False)


def speak(line, rng, hertz=200, smallness=1.01, pace=0.94):
    """Sings a line as harmonics and breath. `smallness` shortens the throat: a child's is about 1.2."""
    cepstra, voiced, melody = act(line, pace)
    frame_times = np.arange(len(cepstra)) * FRAME
    t = clock(frame_times[-1])
    voicing = ndimage.gaussian_filter1d(voiced.astype(float), 1)
    pitch = hertz * 2 ** ((melody + ndimage.gaussian_filter1d(rng.normal(0, 0.2, len(melody)), 2)) / 12)

    def breathiness(frequency):
        return np.interp(frequency, [0, 2500, 5000, 9000], [0.02, 0.08, 0.35, 0.9])

    harmonics = pitch[:, None] * np.arange(1, 45)
    responses = log_response(cepstra, harmonics / smallness)
    weights = voicing[:, None] * np.sqrt((1 - breathiness(harmonics) ** 2) * 4 * pitch[:, None] / RATE)
    weights *= harmonics < 11000
    cycle = phase(np.interp(t, frame_times, pitch))
    tone = sum(np.interp(t, frame_times, weight) * np.exp(np.interp(t, frame_times, response) + 1j * k * cycle).real
               for k, (weight, response) in enumerate(zip(weights.T, responses.T), 1))

    bands, times, noise = signal.stft(rng.normal(size=len(t)), RATE, nperseg=256)
    softening = np.interp(bands, [150, 600, 5000, 8000], [0, 1, 1, 0.55])  # No thumps, and no sharp s.
    share = softening * (1 - voicing[:, None] * (1 - breathiness(bands)))
    colour = share * np.exp(log_response(cepstra, np.tile(bands / smallness, (len(cepstra), 1))).real)
    noise *= [np.interp(times, frame_times, band) for band in colour.T]
    breath = signal.istft(noise, RATE)[1][:len(t)]
    return (tone + breath) * np.interp(t, [0, 0.01, t[-1] - 0.04, t[-1]], [0, 1, 1, 0])


def compress(speech):
    """Brings the weak syllables nearer the strong one, so that the music covers none of them."""
    power = ndimage.gaussian_filter1d(speech ** 2, samples(0.02))
    return speech * (power / power.max() + 0.03) ** -0.22


def soften_hiss(speech, most=-15):
    """Holds every s and sh to `most` decibels under the loudest vowel, so that none of them hisses. The limiter
    then takes up to 3 dB off the vowels, which leaves the two about as far apart as in the voice's own reading."""
    bands, _, frames = signal.stft(speech, RATE, nperseg=1024)
    power = np.abs(frames) ** 2
    hiss = power[bands > 4000].sum(axis=0)
    vowels = power[(bands > 150) & (bands < 2500)].sum(axis=0).max()
    excess = ndimage.gaussian_filter1d(np.maximum(0, 10 * np.log10(hiss / vowels + 1e-12) - most), 1)
    share = np.interp(bands, [3000, 5000], [0, 1])[:, None]
    frames *= 10 ** (-share * excess / 20)
    return signal.istft(frames, RATE, nperseg=1024)[1][:len(speech)]


def praise(line, rng):
    speech = highpass(pad(speak(line, rng), 0.3), 140)
    presence = resonate(speech, (2600, 0.7, 0.4))
    return reverberate(soften_hiss(compress(lowpass(speech + presence, 9000))), 0.35, -22)
