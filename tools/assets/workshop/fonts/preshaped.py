"""Turns Persian and Arabic into the game's own 8-bit code: one byte for each figure, in drawing order.

PersianLabel looks each byte up in a dictionary, which gives an index into its fixed table of code points. Those are mere
slots: the font draws whatever letter form was given the slot. Slots go to the forms that the texts really use.
"""

import re
import string
import unicodedata

from ..job import SourceError
from .bidi import visual_runs

# PersianLabel's table, in its order.
GLYPH_TABLE = [*range(0x20, 0x7F), 0x201A, *range(0xA1, 0xAD), *range(0xAE, 0x100), 0xFF,
               0x153, 0x192, 0x203A, 0x201E, 0x2020, 0x0A, 0x09, 0x2026]

# The game also sends these as plain ASCII, so they keep their bytes and slots: {byte: the character drawn for it}.
_PLAIN = {character: character for character in string.digits + string.ascii_uppercase + " !'()+-./:"}
_PLAIN |= {"?": "؟", ",": "،", "%": "%"}

# Both languages share one font but not the same numerals, and both read the Western ones.
_SPELLINGS = str.maketrans(
    dict(zip("۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩", string.digits * 2))
    | dict(zip(string.ascii_lowercase, string.ascii_uppercase))
    | {"?": "؟", ",": "،", "٪": "%", "’": "'", "…": "...", "–": "-", "—": "-", "ۀ": "ه\u0654"}
)
# Everyday writing leaves out the short vowels, and each would take a slot for every letter form that it stands on.
_SHORT_VOWELS = re.compile("[\u064c-\u0652\u0670]|\u064b(?!ا)(?<![اةء]\u064b)")


class Code:
    """Gives each new figure a byte and a slot. `figures` is what the font must draw and `dictionary` what maps to it."""

    def __init__(self, face, style):
        self.face, self.style = face, style
        self.figures = {ord(plain): face.figure(drawn) for plain, drawn in _PLAIN.items()}
        self.dictionary = {ord(plain): GLYPH_TABLE.index(ord(plain.upper()))
                           for plain in [*_PLAIN, *string.ascii_lowercase, "\n", "\t"]}
        self._bytes = {self._look(figure): code for code, figure in self.figures.items()}
        slots = [code for code in dict.fromkeys(GLYPH_TABLE) if code > 0x20 and code not in self.figures]
        spare_bytes = [byte for byte in (*range(0x80, 0x100), *range(1, 0x20)) if byte not in self.dictionary]
        self._free = list(zip(spare_bytes, slots))

    def encode(self, text, width, size):
        """The text's bytes, in lines of at most `width` units at font size `size`."""
        text = _SHORT_VOWELS.sub("", unicodedata.normalize("NFC", text)).replace("\u064bا", "ا\u064b")
        limit = width * self.style.size / size
        lines = [line for paragraph in text.translate(_SPELLINGS).split("\n") for line in self._wrap(paragraph, limit)]
        return b"\n".join(bytes(map(self._byte, self._shape(line))) for line in lines)

    def _shape(self, line):
        figures = []
        for run, right_to_left in visual_runs(line):
            # Digits and Latin letters go one by one: kerned, each pair would be a figure of its own.
            for piece in [run] if right_to_left else run:
                figures += self.face.shape(piece, right_to_left)
        return figures

    def _wrap(self, paragraph, limit):
        """As few lines as fit the limit, made as even as they can be."""
        words = [(word, self._width(word)) for word in paragraph.split(" ")]
        widest_word, widest = max(words, key=lambda word: word[1])
        if widest > limit:
            raise SourceError(widest_word, "is too long for a line")
        lines = self._fill(words, limit)
        for narrower in range(int(limit), widest, -self.style.size // 8):
            evener = self._fill(words, narrower)
            if len(evener) > len(lines):
                break
            lines = evener
        return [" ".join(line) for line in lines]

    def _fill(self, words, limit):
        space = self.style.advance(self.face, self.figures[ord(" ")])
        lines, used = [], 0
        for word, width in words:
            if lines and used + space + width <= limit:
                lines[-1].append(word)
                used += space + width
            else:
                lines.append([word])
                used = width
        return lines

    def _width(self, word):
        return sum(self.style.advance(self.face, figure) for figure in self._shape(word))

    def _look(self, figure):
        """Equal for forms that are drawn alike, such as the Persian and the Arabic initial yeh."""
        return self.face.outline(figure), figure.advance

    def _byte(self, figure):
        look = self._look(figure)
        if look not in self._bytes:
            if not self._free:
                raise SourceError("the glyph table", "has no slot left for another letter form")
            byte, slot = self._free.pop(0)
            self._bytes[look] = byte
            self.dictionary[byte] = GLYPH_TABLE.index(slot)
            self.figures[slot] = figure
        return self._bytes[look]
