"""Writes MP3 files that decode to exactly the samples that went in.

The header that lame writes tells a decoder how many samples to drop at either end.
"""

import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from dsp import RATE

FRAME = 1152
# Offsets from the encoder's name in that header.
DROPPED_SAMPLES = 21
CHECKSUM = 34


def write(path, signal):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, (signal.T * 32767).round().astype(np.int16))
        subprocess.run(["lame", "--quiet", "-V", "3", "--noreplaygain", wave.name, path], check=True)


def write_loop(path, signal):
    """The encoder smears an abrupt start or end into a faint click. So it gets a frame of the loop's other end on
    either side, and the header has the decoder drop those too."""
    write(path, np.pad(signal, [(0, 0), (FRAME, FRAME)], mode="wrap"))
    data = bytearray(path.read_bytes())
    dropped, checksum = (data.index(b"LAME") + offset for offset in (DROPPED_SAMPLES, CHECKSUM))
    two_counts = int.from_bytes(data[dropped:dropped + 3], "big")
    data[dropped:dropped + 3] = (two_counts + (FRAME << 12) + FRAME).to_bytes(3, "big")
    data[checksum:checksum + 2] = crc16(data[:checksum]).to_bytes(2, "big")
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
