"""Signal processing on arrays whose last axis is time: one row for each channel, or a plain vector for mono."""

import zlib

import numpy as np

RATE = 44100
# Leaves room for the overshoot of lossy coding.
CEILING = 0.8

_QUIETEST_TAIL = -50
_LIMITER_BLOCK = 128
_LOUDNESS_BLOCK = RATE // 100


def count(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def ratio(semitones):
    return 2 ** (semitones / 12)


def chance(name):
    """Random numbers that depend on nothing but the name."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def glide(points, size):
    """`size` values that pass through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, size), np.arange(len(points)), points)


def sweep(frequencies, size):
    """A glide that is even to the ear."""
    return np.exp(glide(np.log(frequencies), size))


def sine(rate, size):
    return np.sin(2 * np.pi * rate * np.arange(size) / RATE)


def to_peak(samples):
    return samples / max(np.abs(samples).max(), 1e-9)


def mix(parts):
    """The sum of mono `(start in seconds, samples)` parts."""
    parts = [(count(start), samples) for start, samples in parts]
    total = np.zeros(max(start + len(samples) for start, samples in parts))
    for start, samples in parts:
        total[start:start + len(samples)] += samples
    return total


def fade(samples, rise, fall):
    """Eases in and out over so many seconds."""
    time = np.arange(samples.shape[-1]) / RATE
    edges = np.minimum(np.minimum(time / rise, time[::-1] / fall), 1)
    return samples * np.sin(edges * np.pi / 2) ** 2


def equalize(samples, response):
    """Scales each frequency by `response(hertz)`."""
    size = _fast_size(samples.shape[-1] + count(0.05))
    spectrum = np.fft.rfft(samples, size) * response(_hertz(size))
    return np.fft.irfft(spectrum, size)[..., :samples.shape[-1]]


def lowpass(samples, cutoff):
    return equalize(samples, lambda hertz: 1 / np.sqrt(1 + (hertz / cutoff) ** 4))


def highpass(samples, cutoff):
    return equalize(samples, lambda hertz: 1 / np.sqrt(1 + (cutoff / hertz) ** 4))


def bandpass(samples, centres, octaves):
    """Passes a band whose centre sweeps through `centres`, by filtering short overlapping frames."""
    frame = 256 if min(centres) > 600 else 2048
    hop = frame // 4
    window = np.hanning(frame + 1)[:-1]
    padded = np.pad(samples, frame)
    frames = np.lib.stride_tricks.sliding_window_view(padded, frame)[::hop] * window
    moments = np.clip(np.arange(len(frames)) * hop - frame // 2, 0, len(samples) - 1)
    distance = np.log2(_hertz(frame) / sweep(centres, len(samples))[moments, None]) / octaves
    # Tilted, as each higher octave holds twice the frequencies and would drown the centre.
    response = np.exp(-distance ** 2) / np.sqrt(_hertz(frame) + 40)
    total = np.zeros(len(padded))
    for index, piece in enumerate(np.fft.irfft(np.fft.rfft(frames) * response) * window):
        total[index * hop:index * hop + frame] += piece
    return total[frame:-frame]


def reverberate(samples, seconds):
    """The echo alone of a room that rings for so long: as strong as the sound, and longer by `seconds`."""
    time = np.arange(count(seconds)) / RATE
    noise = chance("room").standard_normal((*samples.shape[:-1], len(time)))
    dull = lowpass(noise, 2500)
    impulse = dull * gain(-60 * time / seconds) + 0.5 * (noise - dull) * gain(-130 * time / seconds)
    impulse = highpass(impulse * np.clip((time - 0.012) / 0.02, 0, 1), 180)
    impulse /= np.sqrt((impulse ** 2).sum(axis=-1, keepdims=True)) * 2
    length = samples.shape[-1] + len(time)
    size = _fast_size(length)
    return np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(impulse, size), size)[..., :length]


def powers(samples, seconds):
    """The mean square over a window of so many seconds, at every hundredth of a second."""
    blocks = _blocks((np.atleast_2d(samples) ** 2).mean(axis=0), _LOUDNESS_BLOCK).mean(axis=1)
    width = round(seconds * RATE / _LOUDNESS_BLOCK)
    return np.convolve(blocks, np.ones(width) / width)


def sustained_strength(samples):
    """The RMS of the stretches in which something plays."""
    power = powers(samples, 0.4)
    return np.sqrt(power[power >= power.max() / 30].mean())


def limit(samples):
    """Turns the volume down around each peak above the ceiling. The ends count as joined, as they are in a loop."""
    peaks = _blocks(np.abs(np.atleast_2d(samples)).max(axis=0), _LIMITER_BLOCK).max(axis=1)
    allowed = CEILING / np.maximum(peaks, CEILING)
    held = np.min([np.roll(allowed, shift) for shift in range(-3, 4)], axis=0)
    eased = np.mean([np.roll(held, shift) for shift in range(-2, 3)], axis=0)
    return samples * np.interp(np.arange(samples.shape[-1]) / _LIMITER_BLOCK - 0.5, np.arange(len(eased)), eased)


def trim(samples):
    """Cuts off a tail too quiet to hear, and brings both ends to rest."""
    size = np.abs(np.atleast_2d(samples)).max(axis=0)
    end = np.flatnonzero(size >= size.max() * gain(_QUIETEST_TAIL))[-1]
    return fade(samples[..., :end + 1], 0.001, 0.012)


def finish_effect(samples, level, room):
    """Adds the room's echo, and sets the loudest tenth of a second to `level` decibels."""
    # A little silence first, since lossy coding smears a sharp attack backwards.
    samples = highpass(np.pad(samples, (count(0.004), 0)), 35)
    if room:
        samples = mix([(0, samples), (0, room * reverberate(samples, 0.4 + 2 * room))])
    return trim(limit(samples * gain(level) / np.sqrt(powers(samples, 0.1).max())))


def _blocks(values, size):
    return np.pad(values, (0, -len(values) % size)).reshape(-1, size)


def _hertz(size):
    return np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)


def _fast_size(least):
    """A size with only small prime factors, at which a Fourier transform is quick."""
    power = 1 << max(least.bit_length() - 4, 0)
    return next(factor * power for factor in (8, 9, 10, 12, 15, 16) if factor * power >= least)
