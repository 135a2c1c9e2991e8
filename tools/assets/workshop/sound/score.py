"""Reads a score into the notes of each track. docs/sound.md describes the notation."""

import itertools
import re
from dataclasses import dataclass, field
from typing import NamedTuple

from ..job import SourceError
from .notation import blame, floats, lines, look_up, note_number, pitch_class, settings
from .soundfont import Instrument, Note

_PIECE_SETTINGS = floats("tempo level bar swing") | {"loop": lambda word: word == "yes"}
_TRACK_SETTINGS = floats("level pan room hold strum") | {"octave": int, "lowest": note_number}
_STROKE = re.compile(r"([^:!?]+)([!?]?)(?::([\d.]+))?")
_VELOCITIES = {"?": 68, "": 94, "!": 114}
_CHORD = re.compile(r"([A-G][#b]?)(.*)")
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
              "sus4": (0, 5, 7), "dim": (0, 3, 6)}
# A degree of the chord, as which of its tones and how many octaves up.
_DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}


@dataclass
class Track:
    instrument: Instrument
    level: float = 0
    pan: float = 0
    room: float = 0
    hold: float = 0.92
    strum: float = 0
    octave: int = 0
    lowest: int = note_number("C3")
    notes: list = field(default_factory=list)


@dataclass
class Score:
    """A piece of music. Its time is counted in steps, which are eighth notes."""

    tempo: float
    level: float
    bar: float = 8
    swing: float = 0
    loop: bool = False
    tracks: dict = field(default_factory=dict)
    steps: float = 0

    def time(self, step):
        """In seconds. Swing delays the second step of every beat."""
        return (step + self.swing * (1 - abs(step % 2 - 1))) * 30 / self.tempo


class _Bar(NamedTuple):
    line: int
    words: list


def read_score(file):
    reader = _Reader(file)
    for number, words in lines(file):
        with blame(file, number):
            reader.read(number, *words)
    if not reader.score or not reader.score.steps:
        raise SourceError(file, 'no "form" line says which sections to play')
    return reader.score


class _Reader:
    """Gathers sections, each the bars of its tracks and of its "chords", and lays them out when the form comes."""

    def __init__(self, file):
        self.file = file
        self.score = None
        self.sections = {}
        self.section = None
        self.written = set()

    def read(self, number, keyword, *words):
        if keyword == "piece":
            self.score = Score(**settings(words, _PIECE_SETTINGS, required=("tempo", "level")))
        elif not self.score:
            raise ValueError('a score opens with a "piece" line')
        elif keyword == "track":
            name, instrument, *rest = words
            self.score.tracks[name] = Track(Instrument.named(instrument), **settings(rest, _TRACK_SETTINGS))
        elif keyword == "section":
            name, *rest = words
            model = settings(rest, {"from": self._section_named}).get("from", {})
            self.section = self.sections[name] = dict(model)
            self.written = set()
        elif keyword == "form":
            for name in words:
                self._lay_out(self._section_named(name))
        else:
            self._add_bars(number, keyword, words)

    def _section_named(self, name):
        return look_up(self.sections, name, "section")

    def _add_bars(self, number, name, words):
        if name != "chords":
            look_up(self.score.tracks, name, "track")
        if self.section is None:
            raise ValueError("notes belong in a section")
        if words == ("-",):
            self.section.pop(name, None)
            return
        if len(words) == 2 and words[0] == "=":
            bars = look_up(self.section, words[1], "track")
        else:
            bars = [_Bar(number, text.split()) for text in " ".join(words).split("|")]
        self.section[name] = (self.section[name] if name in self.written else []) + bars
        self.written.add(name)

    def _lay_out(self, section):
        length = max(map(len, section.values()), default=0)
        for name, bars in section.items():
            if length % len(bars):
                raise ValueError(f"the {len(bars)} bars of {name} do not fill a section of {length}")
        for index in range(length):
            bars = {name: bars[index % len(bars)] for name, bars in section.items()}
            harmony = bars.pop("chords", _Bar(0, []))
            with blame(self.file, harmony.line):
                chords = [_chord(word) for word in harmony.words]
            for name, bar in bars.items():
                with blame(self.file, bar.line):
                    self._play_bar(self.score.tracks[name], bar.words, chords)
            self.score.steps += self.score.bar

    def _play_bar(self, track, words, chords):
        score = self.score
        strokes = [_stroke(word) for word in words]
        offsets = [0, *itertools.accumulate(steps for _, _, steps in strokes)]
        if abs(offsets[-1] - score.bar) > 1e-6:
            raise ValueError(f'"{" ".join(words)}" lasts {offsets[-1]:g} steps, but a bar has {score.bar:g}')
        for offset, (names, velocity, steps) in zip(offsets, strokes):
            chord = chords[int(offset / score.bar * len(chords))] if chords else None
            start, end = score.time(score.steps + offset), score.time(score.steps + offset + steps)
            keys = [key + 12 * track.octave for name in names for key in _keys(name, track, chord)]
            track.notes += [Note(start + order * track.strum, (end - start) * track.hold, key, velocity)
                            for order, key in enumerate(keys)]


def _stroke(word):
    """The names struck together, their velocity, and their length in steps."""
    match = _STROKE.fullmatch(word)
    if not match:
        raise ValueError(f'cannot read "{word}"')
    return match[1].split("+"), _VELOCITIES[match[2]], float(match[3] or 1)


def _chord(word):
    match = _CHORD.fullmatch(word)
    if not match:
        raise ValueError(f'"{word}" is not a chord')
    return pitch_class(match[1]), look_up(_QUALITIES, match[2], "kind of chord")


def _keys(name, track, chord):
    if name == "r":
        return []
    if name != "*" and name not in _DEGREES:
        return [track.instrument.key(name)]
    if not chord:
        raise ValueError(f'"{name}" needs a "chords" line')

    def in_range(pitch):
        return track.lowest + (pitch - track.lowest) % 12

    root, intervals = chord
    if name == "*":
        return sorted(in_range(root + interval) for interval in intervals)
    tone, octaves = _DEGREES[name]
    return [in_range(root) + intervals[tone] + 12 * octaves]
