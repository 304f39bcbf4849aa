"""Turns stereo samples into a file: WAV for a short sound, Ogg Vorbis for a long one."""

import io
import subprocess
import wave

import numpy as np

from job import BakeError
from sound_kit.instruments import RATE

LONGEST_WAV_SECONDS = 3
CEILING = 0.8  # Leaves room for the overshoot of lossy coding and resampling.


def encode(source, samples):
    """(extension, bytes)"""
    peak = np.abs(samples).max()
    if not peak <= CEILING:
        raise BakeError(source, f"peaks at {peak:.2f}, above {CEILING}; lower its loudness")
    file = io.BytesIO()
    with wave.open(file, "wb") as wav:
        wav.setparams((2, 2, RATE, 0, "NONE", ""))
        wav.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    if len(samples) <= LONGEST_WAV_SECONDS * RATE:
        return ".wav", file.getvalue()
    command = ["oggenc", "--quiet", "--quality", "5", "--serial", "1", "-"]
    return ".ogg", subprocess.run(command, input=file.getvalue(), stdout=subprocess.PIPE, check=True).stdout
