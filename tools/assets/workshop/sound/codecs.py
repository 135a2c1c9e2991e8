"""Encodes samples as the files that the game reads."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .dsp import RATE


def to_ogg(samples):
    # The stream's serial number is random unless given.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={len(np.atleast_2d(samples))}",
               "--quality=5", "--serial=1", "-"]
    return subprocess.run(command, input=_pcm(samples), stdout=subprocess.PIPE, check=True).stdout


def to_mp3(stereo):
    # Only in a real file can LAME go back and note its padding, which the decoder then cuts so that a loop has no gap.
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "music.wav"), Path(folder, "music.mp3")
        with wave.open(str(source), "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(_pcm(stereo))
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "3", source, result], check=True)
        return result.read_bytes()


def _pcm(samples):
    return np.rint(samples.T * 32767).astype("<i2").tobytes()
