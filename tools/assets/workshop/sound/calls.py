"""Reads and renders the birds' calls. docs/sound.md describes the notation."""

import re
from dataclasses import dataclass, field

from . import dsp, sources
from .notation import blame, curve, floats, lines, look_up, settings, wobble

_SYLLABLE_SETTINGS = floats("length attack decay rasp breath") | {"tune": curve, "vibrato": wobble, "tremolo": wobble}
_BIRD_SETTINGS = floats("pitch level throat pace rasp breath bright") | {"vibrato": wobble}
_SPOKEN = re.compile(r"(.*?)([+-]\d+)?")
_PAUSE = 0.03
_ROOM = 0.06


@dataclass(frozen=True)
class Syllable:
    vowels: tuple
    length: float
    tune: tuple
    attack: float = 0.015
    decay: float = 6
    rasp: float = 0
    breath: float = 0
    vibrato: tuple = ()
    tremolo: tuple = (0, 0)


@dataclass
class Bird:
    """A voice, and for each family of calls its phrases: lists of `(syllable, semitones)`."""

    name: str
    pitch: float
    level: float
    throat: float = 1
    pace: float = 1
    rasp: float = 0
    breath: float = 0
    bright: float = 1
    vibrato: tuple = (0, 0)
    families: dict = field(default_factory=dict)


def read_birds(file):
    """A bird's name starts with the file's, which is the folder of its calls."""
    syllables, birds = {}, []
    for number, (keyword, *words) in lines(file):
        with blame(file, number):
            if keyword == "syllable":
                name, vowels, *rest = words
                found = settings(rest, _SYLLABLE_SETTINGS, required=("length", "tune"))
                syllables[name] = Syllable(sources.vowels(vowels), **found)
            elif keyword == "bird":
                name, *rest = words
                birds.append(Bird(f"{file.stem}/{name}", **settings(rest, _BIRD_SETTINGS, required=("pitch", "level"))))
            elif birds:
                phrases = [_read_phrase(text, syllables) for text in " ".join(words).split("|")]
                birds[-1].families.setdefault(keyword, []).extend(phrases)
            else:
                raise ValueError('calls follow a "bird" line')
    return birds


def render(bird):
    """The name and samples of each call."""
    for family, phrases in bird.families.items():
        for number, phrase in enumerate(phrases):
            name = f"{bird.name}_{family}_{number}"
            yield name, dsp.finish_effect(dsp.mix(_say(bird, phrase, dsp.chance(name))), bird.level, _ROOM)


def _read_phrase(text, syllables):
    spoken = [_SPOKEN.fullmatch(word) for word in text.split()]
    if not spoken:
        raise ValueError("a call has no syllables")
    return [(look_up(syllables, match[1], "syllable"), int(match[2] or 0)) for match in spoken]


def _say(bird, phrase, chance):
    start = 0
    for syllable, shift in phrase:
        layer = sources.Layer(
            "voice", syllable.length * bird.pace, syllable.vowels,
            pitch=tuple(bird.pitch * dsp.ratio(shift + semitones) for semitones in syllable.tune),
            vibrato=syllable.vibrato or bird.vibrato, tremolo=syllable.tremolo, attack=syllable.attack,
            decay=syllable.decay, throat=bird.throat, bright=bird.bright, rasp=min(bird.rasp + syllable.rasp, 1),
            breath=bird.breath + syllable.breath)
        yield start, sources.render(layer, chance)
        start += layer.length + _PAUSE * bird.pace
