"""Words as outlines, so that no font of the building machine has a say in a picture."""

import functools
from pathlib import Path

from ..fonts.bidi import visual_runs
from ..fonts.face import Face
from . import geometry as geo

FACE = Path("/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf")

_COMMANDS = {"move_to": "M", "line_to": "L", "curve_to": "C", "close_path": "z"}
_SHARE_LEFT_OF_ORIGIN = {"start": 0, "middle": 0.5, "end": 1}
_LINE_HEIGHT = 1.25
_ARABIC_SCRIPT = range(0x600, 0x700)
_LATIN_MIDDLE, _ARABIC_MIDDLE = 0.33, 0.24  # Height of the letters' middle above the baseline, in ems.

_face = functools.cache(lambda: Face(FACE))


def outline(text, size, widest, align):
    """Path data for `text`, centred on y = 0 and shrunk if it would be wider than `widest`."""
    face, arabic = _face(), any(ord(letter) in _ARABIC_SCRIPT for letter in text)
    runs = [visual_runs(line) if arabic else [(line, False)] for line in text.split("\n")]
    lines = [[figure for run in line for figure in face.shape(*run)] for line in runs]
    widths = [sum(figure.advance for figure in line) for line in lines]
    scale = min(size / face.em, widest / max(widths))
    path = ""
    for row, (line, width) in enumerate(zip(lines, widths)):
        baseline = (row - (len(lines) - 1) / 2) * _LINE_HEIGHT + (_ARABIC_MIDDLE if arabic else _LATIN_MIDDLE)
        pen = complex(-width * _SHARE_LEFT_OF_ORIGIN[align], baseline * face.em)
        for figure in line:
            for operation, values in face.outline(figure):
                knots = (pen + complex(x, -y) for x, y in zip(values[::2], values[1::2]))
                path += _COMMANDS[operation] + " ".join(geo.xy(knot * scale) for knot in knots)
            pen += figure.advance
    return path
