"""Signal tools. A signal is an array of samples: mono, or stereo with the channel first.

The filters, `place` and `wander` treat a signal as a ring, so whatever is built from them loops without a seam.
"""

import numpy as np
from scipy import fft, ndimage

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def silence(seconds):
    return np.zeros((2, samples(seconds)))


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-12)


def unit(signal):
    """Scales to an RMS of one, so that the weights of a mix mean what they say."""
    return signal / np.sqrt(np.mean(signal ** 2))


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def wander(rng, seconds, hertz):
    """A smooth random curve, mostly within -2 to 2, that changes about `hertz` times a second."""
    return unit(shape(rng.normal(size=samples(seconds)), lambda s: np.exp(-(s.imag / hertz) ** 2) * (s != 0)))


def shape(signal, response):
    """Filters by an analogue response, given as a function of s = j * hertz."""
    length = signal.shape[-1]
    return fft.irfft(fft.rfft(signal) * response(1j * fft.rfftfreq(length, 1 / RATE)), length)


def lowpass(signal, hertz):
    return shape(signal, lambda s: hertz ** 2 / (s ** 2 + 1.414 * hertz * s + hertz ** 2))


def highpass(signal, hertz):
    return shape(signal, lambda s: s ** 2 / (s ** 2 + 1.414 * hertz * s + hertz ** 2))


def resonate(signal, *modes):
    """Sounds a body whose modes are (hertz, Q, weight)."""
    return shape(signal, lambda s: sum(weight * s * hertz / q / (s ** 2 + s * hertz / q + hertz ** 2)
                                       for hertz, q, weight in modes))


def tube(signal, round_trip, reflection):
    """Sends a signal through a pipe whose echo returns after `round_trip` seconds, a little duller each time."""
    return shape(signal, lambda s: 1 / (1 - reflection * np.exp(-2 * np.pi * s * round_trip) / (1 + s / 3000)))


def sweep(signal, hertz, q):
    """A band-pass whose centre follows the curve `hertz`, sample by sample."""
    low = band = 0.0
    result = []
    for sample, step in zip(signal, 2 * np.sin(np.pi * hertz / RATE)):
        low += step * band
        band += step * (sample - low - band / q)
        result.append(band / q)
    return np.array(result)


def place(track, signal, at, level=1.0, pan=0.0):
    """Adds a signal to a stereo track at a time; what runs over the end comes round to the start."""
    length = track.shape[-1]
    for lap in range(0, signal.shape[-1], length):
        piece = signal[..., lap:lap + length]
        where = (samples(at) + np.arange(piece.shape[-1])) % length
        track[:, where] += level * np.sqrt([[1 - pan], [1 + pan]]) * piece


def pad(signal, seconds):
    return np.pad(signal, [(0, 0)] * (signal.ndim - 1) + [(0, samples(seconds))])


def fade_out(signal, seconds):
    left = np.arange(signal.shape[-1])[::-1] / samples(seconds)
    return signal * np.sin(np.pi / 2 * np.minimum(left, 1)) ** 2


def reverberate(signal, seconds, level):
    """Adds a room that dies away in `seconds`, its treble sooner, `level` decibels from the direct sound."""
    t = clock(seconds)
    noise = np.random.default_rng(0).normal(size=(2, len(t)))
    tail = lowpass(noise, 1800) * gain(-60 * t / seconds) + 0.4 * lowpass(noise, 6000) * gain(-130 * t / seconds)
    tail = highpass(tail, 220) * np.clip((t - 0.008) / 0.015, 0, 1)
    tail *= 0.5 * gain(level) / np.sqrt(np.mean(np.sum(tail ** 2, axis=1)))
    length = signal.shape[-1]
    return signal + fft.irfft(fft.rfft(signal) * fft.rfft(tail, length), length)


def limit(signal, ceiling):
    """Ducks smoothly round the peaks that pass `ceiling` dBFS."""
    allowed = np.minimum(1, gain(ceiling) / (np.abs(signal).max(axis=0) + 1e-12))
    reach = samples(0.004)
    allowed = ndimage.minimum_filter1d(allowed, 4 * reach + 1, mode="wrap")
    for _ in range(2):
        allowed = ndimage.uniform_filter1d(allowed, 2 * reach + 1, mode="wrap")
    return signal * allowed


def loudness(signal):
    """LUFS of a stereo signal after ITU-R BS.1770; a sound shorter than one block is padded to it."""
    block = samples(0.4)
    signal = pad(signal, max(0, 0.4 - signal.shape[-1] / RATE))
    weighted = shape(signal, lambda s: (s / (s + 38)) ** 2 * (1.585 * s ** 2 + 2995 * s + 1682 ** 2)
                     / (s ** 2 + 2379 * s + 1682 ** 2))
    power = np.sum(weighted ** 2, axis=0)
    blocks = np.lib.stride_tricks.sliding_window_view(power, block)[::block // 4].mean(axis=1)
    blocks = blocks[blocks > 1e-7]
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def at_loudness(signal, lufs):
    return signal * gain(lufs - loudness(signal))
