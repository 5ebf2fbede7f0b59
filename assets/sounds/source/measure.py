"""Measures the MP3 files as the game hears them: decoded by SDL2_mixer at 44.1 kHz in stereo."""

import ctypes
import os
import subprocess
import tempfile
import threading
from itertools import product

import numpy as np
from scipy import signal as scipy_signal

import dsp
from catalogue import BURST, CHEER, LOOPS, MUSIC, SOUNDS, VOICES
from voices import PRAISE

SIGNED_16_BIT = 0x8010


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("bytes", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def from_pcm(pcm):
    return np.frombuffer(pcm, "<i2").reshape(-1, 2).T / 32768


class Mixer:
    def __init__(self):
        # This driver mixes as fast as it can, and needs no sound card.
        os.environ.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.devnull, SDL_DISKAUDIODELAY="0")
        self.sdl = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
        self.sdl.Mix_LoadMUS.restype = ctypes.c_void_p
        if self.sdl.Mix_OpenAudioDevice(dsp.RATE, SIGNED_16_BIT, 2, 1024, None, 0):
            raise RuntimeError("SDL2_mixer does not open")

    def decode(self, sound):
        chunk = self.sdl.Mix_LoadWAV(bytes(sound.path)).contents
        return from_pcm(ctypes.string_at(chunk.bytes, chunk.size))

    def record_looped_music(self, sound, length):
        recording, full = bytearray(), threading.Event()

        @ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int)
        def listen(_, stream, size):
            block = ctypes.string_at(stream, size)
            if len(recording) >= 4 * length:
                full.set()
            elif recording or any(block):
                recording.extend(block)

        self.sdl.Mix_SetPostMix(listen, None)
        self.sdl.Mix_PlayMusic(ctypes.c_void_p(self.sdl.Mix_LoadMUS(bytes(sound.path))), -1)
        full.wait(60)
        self.sdl.Mix_HaltMusic()
        self.sdl.Mix_SetPostMix(None, None)
        return from_pcm(recording)[:, :length]


def peak(signal):
    return dsp.decibels(np.abs(signal).max())


def treble_share(signal):
    """Decibels of the power that lies above 6 kHz."""
    power = np.abs(np.fft.rfft(signal)) ** 2
    return 10 * np.log10(power[:, np.fft.rfftfreq(signal.shape[1], 1 / dsp.RATE) > 6000].sum() / power.sum())


def seam(signal):
    """Returns (click, dip) in decibels: the sharpest bend at the seam against the sharpest in the 50 ms either side,
    and the quietest 5 ms at the seam against the quietest of the rest."""
    centre = signal.shape[1] // 2
    ring = np.roll(signal, centre, axis=1)
    bends = np.abs(np.diff(ring, 2)).max(axis=0)[centre - dsp.samples(0.05):centre + dsp.samples(0.05)]
    at_seam = dsp.samples(0.05) + np.arange(-3, 2)
    click = dsp.decibels(bends[at_seam].max() / np.delete(bends, at_seam).max())
    block = dsp.samples(0.005)
    levels = np.sqrt(np.mean(ring[:, :ring.shape[1] // block * block].reshape(2, -1, block) ** 2, axis=(0, 2)))
    at_seam = centre // block + np.arange(-2, 3)
    return click, dsp.decibels(levels[at_seam].min() / np.delete(levels, at_seam).min())


def recognise(signal):
    """What PocketSphinx hears, choosing from its whole English vocabulary."""
    speech = np.pad(scipy_signal.resample_poly(signal.mean(axis=0), 160, 441), 8000)
    speech += np.random.default_rng(0).normal(0, 1e-4, len(speech))  # Digital silence upsets the recogniser.
    with tempfile.NamedTemporaryFile(suffix=".raw") as file:
        (speech * 32767).astype("<i2").tofile(file.name)
        heard = subprocess.run(["pocketsphinx_continuous", "-infile", file.name, "-logfn", os.devnull],
                               capture_output=True, text=True, check=True)
    return " ".join(heard.stdout.split())


def check_file(sound, signal):
    seconds, lufs, treble = signal.shape[1] / dsp.RATE, dsp.loudness(signal), treble_share(signal)
    height = np.abs(signal).max(axis=0)
    lead = np.argmax(height > 0.02 * height.max()) / dsp.RATE
    good = (seconds <= sound.longest and abs(lufs - sound.lufs) < 1 and peak(signal) < sound.ceiling + 1.5
            and treble < -12 and lead < 0.025)
    return good, (f"{sound.name:18} {seconds:6.3f} s  peak {peak(signal):5.1f} dBFS  {lufs:5.1f} LUFS  "
                  f"treble {treble:5.1f} dB  starts in {1000 * lead:4.1f} ms")


def check_loop(sound, signal):
    click, dip = seam(signal)
    excess = signal.shape[1] - dsp.samples(sound.loop)
    return (excess == 0 and click < 3 and dip > -3,
            f"{sound.name:18} seam: {excess} samples too long, click {click:+.1f} dB, dip {dip:+.1f} dB")


def check_streamed_music(mixer, once):
    twice = np.tile(once, 2)
    error = np.abs(mixer.record_looped_music(MUSIC, twice.shape[1]) - twice).max() * 32768
    return error <= 2, f"the music, streamed twice round, differs from two copies by {error:.0f} of 32768"


def check_voice(sound, signal):
    heard = recognise(signal)
    return heard == PRAISE[sound.name].words, f'{sound.name:18} is heard as "{heard}"'


def check_pile_up(decoded, beds, title):
    """A voice and its burst start together, but anywhere in the music and the bed: so add the peaks of the three."""
    def praise(voice):
        track = dsp.silence(4)
        for sound in voice, BURST:
            dsp.place(track, decoded[sound], 0)
        return track

    worst = max(dsp.decibels(sum(np.abs(layer).max() for layer in (decoded[MUSIC], decoded[bed], praise(voice))))
                for bed, voice in product(beds, VOICES))
    return worst < 0, f"music, {title}, the burst and a voice peak at {worst:.1f} dBFS at the very worst"


def check_balance(decoded):
    margin = (min(dsp.loudness(decoded[voice]) for voice in VOICES)
              - max(dsp.loudness(decoded[bed]) for bed in [MUSIC, *LOOPS]))
    return margin > 6, f"every voice is at least {margin:.1f} LU above the music and the loops"


def check_all():
    mixer = Mixer()
    decoded = {sound: mixer.decode(sound) for sound in SOUNDS}
    results = [check_file(sound, decoded[sound]) for sound in SOUNDS]
    results += [check_loop(sound, decoded[sound]) for sound in [MUSIC, *LOOPS]]
    results.append(check_streamed_music(mixer, decoded[MUSIC]))
    mixer.sdl.Mix_CloseAudio()
    results += [check_voice(sound, decoded[sound]) for sound in VOICES]
    results += [check_pile_up(decoded, LOOPS, "a loop"), check_pile_up(decoded, [CHEER], "the cheer"),
                check_balance(decoded)]
    for good, text in results:
        print("ok  " if good else "FAIL", text)
    failed = sum(not good for good, _ in results)
    print(f"{len(results) - failed} passed, {failed} failed")
    return not failed
