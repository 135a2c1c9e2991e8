"""Builds the fonts, and the text table that the Persian and Arabic fonts are cut to."""

import itertools
import json
from dataclasses import replace
from pathlib import Path

from ..job import Job, SourceError
from ..texts import read_texts, text_files
from .bitmap import Style, build_font
from .face import Face
from .preshaped import Code

_FACES = Path("/usr/share/fonts")
_COMIC = _FACES / "opentype/comic-neue/ComicNeue-Bold.otf"

DISPLAY = Style(_FACES / "opentype/lemonada/Lemonada-Bold.otf", size=72, em=62, line_height=86, baseline=64)
# The screens ask for Persian and Arabic at about 1.7 times the English size, so the letters are small for theirs.
ARABIC = Style(_FACES / "opentype/lemonada/Lemonada-SemiBold.otf", size=160, em=80, line_height=136, baseline=92)
# Narrow, to fit between a stat's info button and its bar.
_STATS = replace(DISPLAY, size=110, em=68, line_height=110, baseline=78, outline=4, tracking=2, width=0.74)

_ASCII = "".join(map(chr, range(0x20, 0x7F)))
_ENGLISH = _ASCII + "‘’“”…–—×é"

_LATIN_FONTS = {
    "showcard_gothic_font": (DISPLAY, _ENGLISH),
    "showcard_gothic_font_outline": (replace(DISPLAY, em=68, baseline=66, outline=6, tracking=4), _ENGLISH),
    "comic": (Style(_COMIC, size=72, em=76, line_height=80, baseline=62), _ENGLISH),
    "digital7": (_STATS, _ASCII),
}
# These show numbers and no words.
_COUNTER = replace(ARABIC, face=DISPLAY.face, em=90, baseline=98)
_COUNTER_FONTS = {"lmntestbm_number": _COUNTER, "lmntestbm_outline": replace(_COUNTER, outline=8, tracking=5)}

_TRUE_TYPE_FONTS = {"comic.ttf": _COMIC, "arial.ttf": _FACES / "truetype/dejavu/DejaVuSans.ttf"}


def jobs(content):
    sources = text_files(content)
    return [
        *(Job(f"fonts/{name}", build_latin_font, (name,), [style.face]) for name, (style, _) in _LATIN_FONTS.items()),
        *(Job(f"fonts/{name}", build_counter_font, (name,), [style.face]) for name, style in _COUNTER_FONTS.items()),
        Job("fonts/true_type", copy_true_type_fonts, (), list(_TRUE_TYPE_FONTS.values())),
        Job("fonts/texts", build_texts, (sources,), [*sources, ARABIC.face]),
    ]


def build_latin_font(name):
    style, characters = _LATIN_FONTS[name]
    face = Face(style.face)
    figures = {ord(character): face.figure(character) for character in characters}
    kernings = [(first, second, face.kerning(chr(first), chr(second))) for first, second in
                itertools.product(figures, repeat=2)]
    return build_font(name, style, face, figures, kernings)


def build_counter_font(name):
    style = _COUNTER_FONTS[name]
    face = Face(style.face)
    return build_font(name, style, face, Code(face, style).figures)


def copy_true_type_fonts():
    return {f"fonts/{name}": file.read_bytes() for name, file in _TRUE_TYPE_FONTS.items()}


def build_texts(sources):
    """The text table, the dictionary of its 8-bit code, and the font that draws that code."""
    face = Face(ARABIC.face)
    code = Code(face, ARABIC)
    table = {}
    for key, text in read_texts(sources).items():
        english, *others = text.translations
        if unknown := sorted(set(english) - set(_ENGLISH + "\n")):
            raise SourceError(text.file, f"{key}: the English fonts have no {unknown[0]!r}")
        try:
            table[key] = [english.encode(), *(code.encode(other, text.width, text.size) for other in others)]
        except SourceError as error:
            raise SourceError(text.file, "{}: {} {}".format(key, *error.args)) from None
    return {
        "files/textMap.json": _raw_json(table),
        "files/per_char_dict.json": _raw_json({chr(byte): index for byte, index in code.dictionary.items()}),
        **build_font("lmntestbm", ARABIC, face, code.figures),
    }


def _raw_json(value):
    """JSON in which each byte stands for itself, as the game's 8-bit code needs; it is not valid UTF-8."""
    text = json.dumps(value, ensure_ascii=False, indent=1, sort_keys=True, default=lambda raw: raw.decode("latin-1"))
    return text.encode("latin-1")
