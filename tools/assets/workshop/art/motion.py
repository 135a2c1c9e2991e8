"""Animations: one line of keys for each thing that moves, read as functions of time (0 to 1)."""

import bisect
import math
import re
from dataclasses import dataclass, field

from . import colors

CHANNELS = ("rotate", "x", "y", "scale", "sx", "sy", "squash", "alpha", "tint", "look", "show")
_EASINGS = {"linear": lambda s: s, "step": lambda s: 0, "in": lambda s: s * s, "out": lambda s: s * (2 - s)}


@dataclass
class Track:
    """The keys of one channel. By default it flows through them and slows only where it turns back."""

    times: list
    values: list
    easing: str = "smooth"
    repeats: int = 1
    lag: float = 0

    def at(self, time):
        time = time * self.repeats - self.lag
        if self.lag or time < self.repeats:
            time = (time + 1e-9) % 1
        else:
            time = 1
        index = bisect.bisect_right(self.times, time) - 1
        if index < 0 or index == len(self.times) - 1 or self.easing == "step":
            return self.values[max(index, 0)]
        first, second = self.values[index : index + 2]
        span = self.times[index + 1] - self.times[index]
        s = (time - self.times[index]) / span
        if isinstance(first, tuple):
            return colors.mix(first, second, s)
        if self.easing in _EASINGS:
            return first + (second - first) * _EASINGS[self.easing](s)
        bend = span * s * (1 - s) * ((1 - s) * self._slope(index) - s * self._slope(index + 1))
        return first + (second - first) * s * s * (3 - 2 * s) + bend

    def key_times(self):
        cycles = range(-math.ceil(abs(self.lag)), self.repeats + math.ceil(abs(self.lag)))
        times = ((cycle + time + self.lag) / self.repeats for cycle in cycles for time in self.times)
        return [time for time in times if 0 <= time <= 1]

    def _slope(self, index):
        last = len(self.times) - 1
        if index in (0, last) and self.values[0] != self.values[last]:
            return 0
        before, after = (self._rise(k % last) for k in (index - 1, index))
        return 2 * before * after / (before + after) if before * after > 0 else 0

    def _rise(self, index):
        return (self.values[index + 1] - self.values[index]) / (self.times[index + 1] - self.times[index] or 1e-9)


@dataclass
class Animation:
    seconds: float
    tracks: dict = field(default_factory=dict)  # (part, channel) -> Track
    events: list = field(default_factory=list)  # (time, name)

    def read(self, text, palette):
        """Adds the lines of an <anim>. A later line for the same part and channel replaces the earlier."""
        for words in filter(None, (line.split() for line in re.split(r"[;\n]", text))):
            try:
                if words[0] == "event":
                    self.events += [(float(time), words[1]) for time in words[2:]]
                    continue
                if words[1] not in CHANNELS:
                    raise ValueError(f"the channels are {', '.join(CHANNELS)}")
                for part in words[0].split(","):
                    self.tracks[part, words[1]] = _read_track(words[1], words[2:], palette)
            except (ValueError, IndexError) as error:
                raise ValueError(f'"{" ".join(words)}": {error}') from None

    def pose(self, time):
        return {key: track.at(time) for key, track in self.tracks.items()}


def _read_track(channel, words, palette):
    track = Track([], [], "step" if channel in ("look", "show") else "smooth")
    for word in words:
        if channel != "look" and word in _EASINGS:
            track.easing = word
        elif re.fullmatch(r"\*\d+", word):
            track.repeats = int(word[1:])
        elif word.startswith("lag="):
            track.lag = float(word[4:])
        else:
            time, _, value = word.rpartition(":")
            track.times.append(float(time) if time else None)
            track.values.append(
                value if channel == "look" else palette.plain(value) if channel == "tint" else float(value)
            )
    _spread(track.times, track.easing == "step")
    return track


def _spread(times, stepped):
    """Spaces the keys without a time evenly. A stepped track's last key gets its share of the time too."""
    padded = stepped and times[-1] is None
    times += [None] * padded
    times[0] = times[0] or 0
    times[-1] = 1 if times[-1] is None else times[-1]
    known = [index for index, time in enumerate(times) if time is not None]
    for low, high in zip(known, known[1:]):
        for index in range(low + 1, high):
            times[index] = times[low] + (times[high] - times[low]) * (index - low) / (high - low)
    if times != sorted(times) or times[-1] > 1:
        raise ValueError("key times are shares of the animation, and rise from 0 to 1")
    del times[len(times) - padded :]
