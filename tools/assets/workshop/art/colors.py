"""Colour words: palette names, lighter and darker steps, opacity, and gradients written in one attribute."""

import colorsys
import re
from dataclasses import dataclass, field

from ..cache import digest
from .geometry import short

_WORD = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[A-Za-z]\w*)((?:[-+]\d+)*)(?:/([-+\d.e]+))?")
_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "slant": ("linearGradient", 'x2="1" y2="1"'),
    "radial": ("radialGradient", ""),
    "ball": ("radialGradient", 'cx=".38" cy=".32" r=".75"'),
}
_WARM_SHADOW, _GREEN_SHADOW, _COOL_SHADOW, _PALE_SHADOW = "#e2a898", "#a2bbbd", "#bba6d0", "#c8c6e2"


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def to_hex(color):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02x}" for channel in color[:3])


def shadow_tone(color):
    """What to multiply a colour by to shade it: shadows lean to rose on warm colours and to violet on the rest."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*color[:3])
    if saturation < 0.12:
        return _PALE_SHADOW
    if hue < 0.18 or hue > 0.93:
        return _WARM_SHADOW
    return _GREEN_SHADOW if hue < 0.45 else _COOL_SHADOW


def shadowed(color):
    return tuple(channel * ratio for channel, ratio in zip(color, _from_hex(shadow_tone(color))))


def lighten(color, share):
    hue, saturation, value = colorsys.rgb_to_hsv(*color[:3])
    bright = colorsys.hsv_to_rgb(hue, saturation * (1 - share), value + (1 - value) * min(1, share * 1.2))
    return (*bright, color[3])


def darken(color, share):
    tone = _from_hex(shadow_tone(color))
    return (*(channel * (1 - share) * ratio**share for channel, ratio in zip(color, tone[:3])), color[3])


@dataclass(frozen=True)
class Palette:
    """Named colours, and the haze and greying that the enclosing groups lay over every colour."""

    names: dict = field(default_factory=dict)
    washes: tuple = ()  # (colour, or None for grey; share), innermost first

    def color(self, word):
        """The (r, g, b, a) of a word such as "teal-20/.5"; of a gradient, that of its first stop."""
        color = self.plain(self._stops(word)[1][0].partition("@")[0])
        for wash, share in self.washes:
            grey = (0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2],) * 3
            color = (*mix(color[:3], wash or grey, share), color[3])
        return color

    def plain(self, word):
        match = _WORD.fullmatch(word.strip())
        if not match or not (match[1].startswith("#") or match[1] in self.names):
            raise ValueError(f'"{word}" is no colour of the palette')
        color = _from_hex(match[1]) if match[1].startswith("#") else self.plain(self.names[match[1]])
        for step in map(int, re.findall(r"[-+]\d+", match[2])):
            color = lighten(color, step / 100) if step > 0 else darken(color, -step / 100)
        return (*color[:3], color[3] * float(match[3] or 1))

    def paint(self, word):
        """The SVG paint for a colour or gradient word, and the definition that it needs, if any."""
        if word == "none" or word.startswith("url("):
            return word, ""
        kind, stops = self._stops(word)
        if len(stops) == 1:
            return self._css(word), ""
        body = ""
        for index, stop in enumerate(stops):
            color, _, offset = stop.partition("@")
            body += f'<stop offset="{offset or short(index / (len(stops) - 1))}" stop-color="{self._css(color)}"/>'
        tag, attributes = _GRADIENTS[kind]
        name = "_" + digest(kind, body)[:10]
        return f"url(#{name})", f'<{tag} id="{name}" {attributes}>{body}</{tag}>'

    def _stops(self, word):
        word = self.names.get(word, word)
        kind, _, rest = word.partition(" ")
        kind, word = (kind, rest) if kind in _GRADIENTS else ("down", word)
        return kind, [stop.strip() for stop in word.split(">")]

    def _css(self, word):
        color = self.color(word)
        return to_hex(color) + ("" if color[3] >= 1 else f"{round(max(color[3], 0) * 255):02x}")


def _from_hex(text):
    digits = text[1:] if len(text) == 7 else "".join(digit * 2 for digit in text[1:])
    return (*(int(digits[index : index + 2], 16) / 255 for index in (0, 2, 4)), 1.0)
