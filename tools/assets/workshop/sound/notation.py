"""What scores, recipes and voices share: lines of words and `key=value` settings, note names and curves."""

import re
from contextlib import contextmanager

from ..job import SourceError

_NOTE = re.compile(r"([A-G][#b]?)(\d)")
_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def lines(file):
    """The number and words of each line that says something. Only a whole line is a comment, as "#" also sharpens."""
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        if words and not words[0].startswith("#"):
            yield number, words


@contextmanager
def blame(file, number):
    """Reports a ValueError as a fault in that line of the file."""
    try:
        yield
    except ValueError as error:
        raise SourceError(file, f"line {number}: {error}") from None


def settings(words, readers, required=()):
    """Reads `key=value` words, each value with its key's function in `readers`."""
    found = {}
    for word in words:
        key, _, value = word.partition("=")
        found[key] = look_up(readers, key, "setting")(value)
    for key in required:
        if key not in found:
            raise ValueError(f'"{key}" is missing')
    return found


def floats(names):
    """Readers for settings that are plain numbers."""
    return dict.fromkeys(names.split(), float)


def look_up(table, name, kind):
    if name not in table:
        raise ValueError(f'unknown {kind} "{name}" (known: {", ".join(table)})')
    return table[name]


def pitch_class(name):
    return _LETTERS[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def note_number(name):
    """The MIDI key of a name such as "F#4"; middle C is "C4"."""
    match = _NOTE.fullmatch(name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    return pitch_class(match[1]) + 12 * (int(match[2]) + 1)


def curve(text):
    """Values to glide through, evenly spaced in time: "0>7>5"."""
    return tuple(map(float, text.split(">")))


def frequencies(text):
    """A curve whose points are hertz or note names."""
    return tuple(440 * 2 ** ((note_number(point) - 69) / 12) if point[:1].isalpha() else float(point)
                 for point in text.split(">"))


def wobble(text):
    """The rate in hertz and the depth of a vibrato or tremolo: "12,0.5"."""
    rate, depth = map(float, text.split(","))
    return rate, depth
