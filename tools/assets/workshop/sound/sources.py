"""The raw sounds that effects and calls are layered from."""

from dataclasses import dataclass

import numpy as np

from . import dsp, soundfont
from .notation import look_up

_HIGHEST_PARTIAL = 11000
_MOST_HARMONICS = 48

# The strength of each harmonic.
WAVES = {
    "sine": [1],
    "triangle": [(n % 2) * (-1) ** (n // 2) / n ** 2 for n in range(1, 12)],
    "square": [(n % 2) / n for n in range(1, _MOST_HARMONICS)],
    "saw": [1 / n for n in range(1, _MOST_HARMONICS)],
}
# The modes of a struck body: frequency over the lowest's, and strength.
MATERIALS = {
    "wood": [(1, 1), (1.58, 0.5), (2.57, 0.45), (4.1, 0.25), (5.9, 0.12)],
    "metal": [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.55), (3.42, 0.4), (4.63, 0.3), (6.1, 0.2)],
    "coin": [(1, 1), (2, 0.3), (2.76, 0.28), (4.07, 0.14), (5.4, 0.1)],
    "glass": [(1, 1), (1.004, 0.5), (2.32, 0.25), (4.25, 0.1)],
}
# The first three resonances of a human mouth.
VOWELS = {"a": (800, 1250, 2700), "e": (520, 1850, 2600), "i": (310, 2300, 3100), "o": (500, 860, 2600),
          "u": (330, 750, 2400)}
_FORMANT_STRENGTHS = (1, 0.7, 0.35)


@dataclass(frozen=True)
class Layer:
    """One sound in a recipe. docs/sound.md describes the settings."""

    source: str
    length: float
    shape: tuple = ()
    pitch: tuple = ()
    vibrato: tuple = (0, 0)
    band: tuple = ()
    width: float = 1
    density: float = 100
    throat: float = 1
    rasp: float = 0
    breath: float = 0
    bright: float = 1
    notes: tuple = ()
    step: float = 0.1
    attack: float = 0.001
    decay: float = 36
    tremolo: tuple = (0, 0)
    drive: float = 0
    lowpass: float = 0
    gain: float = 0
    at: float = 0
    repeat: int = 1
    every: float = 0.1
    rising: float = 0
    scatter: float = 0
    fading: float = 0


def render(layer, chance):
    """One sounding of the layer, with its peak at its gain."""
    size = dsp.count(layer.length)
    samples = dsp.to_peak(_SOURCES[layer.source](layer, size, chance))
    if layer.drive:
        samples = np.tanh(samples * layer.drive)
    if layer.lowpass:
        samples = dsp.lowpass(samples, layer.lowpass)
    rate, depth = layer.tremolo
    samples *= 1 - depth * (1 - dsp.sine(rate, size)) / 2
    if layer.source == "play":
        samples = dsp.fade(samples, layer.attack, layer.length / 2)
    else:
        fallen = np.maximum(np.arange(size) / dsp.RATE - layer.attack, 0) / layer.length
        samples = dsp.fade(samples * dsp.gain(-layer.decay * fallen), layer.attack, min(layer.length / 4, 0.08))
    return dsp.to_peak(samples) * dsp.gain(layer.gain)


def _pitch(layer, size):
    rate, semitones = layer.vibrato
    return dsp.sweep(layer.pitch, size) * dsp.ratio(semitones * dsp.sine(rate, size))


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / dsp.RATE


def _in_range(hertz):
    """Fades a partial out before it is shrill, or high enough to alias."""
    return np.clip(4 * (1 - hertz / _HIGHEST_PARTIAL), 0, 1)


def _tone(layer, size, _chance):
    pitch = _pitch(layer, size)
    phase = _phase(pitch)
    return sum(strength * _in_range(n * pitch) * np.sin(n * phase)
               for n, strength in enumerate(layer.shape, 1) if strength)


def _strike(layer, size, _chance):
    """Higher modes die sooner."""
    pitch = _pitch(layer, size)
    phase, progress = _phase(pitch), np.linspace(0, 1, size)
    return sum(strength * _in_range(mode * pitch) * np.sin(mode * phase) * np.exp((1 - mode) * progress)
               for mode, strength in layer.shape)


def _noise(layer, size, chance):
    return dsp.bandpass(chance.standard_normal(size), layer.band, layer.width)


def _crackle(layer, size, chance):
    """Tiny bursts of noise, `density` of them a second."""
    sparks = np.zeros(size)
    moments = chance.randint(size, size=1 + int(layer.density * layer.length))
    sparks[moments] = chance.uniform(0.2, 1, len(moments))
    bursts = np.convolve(sparks, np.exp(-np.arange(200) / 40))[:size]
    return dsp.bandpass(bursts * chance.standard_normal(size), layer.band, layer.width)


def _voice(layer, size, chance):
    """A buzzing throat behind a mouth that moves through vowels. Rasp is an unsteady pitch and an octave below."""
    jitter = dsp.glide(chance.standard_normal(2 + int(layer.length * 220)), size)
    pitch = _pitch(layer, size) * dsp.ratio(jitter * (0.06 + 0.55 * layer.rasp))
    phase = _phase(pitch)
    formants = [dsp.sweep(track, size) * layer.throat for track in zip(*layer.shape)]
    samples = np.zeros(size)
    for n in range(1, min(int(_HIGHEST_PARTIAL / pitch.min()), _MOST_HARMONICS) + 1):
        hertz = n * pitch
        resonance = sum(strength / (1 + ((hertz - formant) / (60 + 0.13 * formant)) ** 2)
                        for formant, strength in zip(formants, _FORMANT_STRENGTHS))
        strength = 0.3 + resonance if n == 1 else layer.bright * (0.02 + resonance) / n ** 0.4
        samples += strength * _in_range(hertz) * np.sin(n * phase + n * n)
    samples = dsp.to_peak(samples * (1 + 0.6 * layer.rasp * np.sin(phase / 2)))
    air = dsp.bandpass(chance.standard_normal(size), [vowel[1] * layer.throat for vowel in layer.shape], 0.8)
    return samples + layer.breath * dsp.to_peak(air)


def _play(layer, _size, _chance):
    """Each chord of `notes` in turn on an instrument; the last is held."""
    last = len(layer.notes) - 1
    notes = [soundfont.Note(index * layer.step, layer.length if index == last else layer.step, key, 105)
             for index, chord in enumerate(layer.notes) for key in chord]
    return soundfont.play(layer.shape, notes, layer.length).mean(axis=0, dtype=float)


_SOURCES = {"tone": _tone, "strike": _strike, "noise": _noise, "crackle": _crackle, "voice": _voice, "play": _play}


def vowels(text):
    """The mouth's shapes, from a curve such as "a>o>u"."""
    return tuple(look_up(VOWELS, vowel, "vowel") for vowel in text.split(">"))
