"""The house style: one outline becomes a base colour, a clipped shadow, a highlight and an ink line."""

import itertools
import math

from ..cache import digest
from . import colors
from . import geometry as geo
from .geometry import short

TOWARDS_SHADOW = geo.unit(complex(0.4, 0.9))
_RIM_WIDTH = 12


def silhouette(path, width, ink):
    return f'<path d="{path}" fill="{ink}" stroke="{ink}" stroke-width="{short(width)}"/>'


def clipped(path, content):
    name = "_" + digest(path)[:10]
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})" stroke="none">{content}</g>'


def inked(path, content, width, ink, away):
    """`content` inside an ink line that grows heavier on the side `away` from the light, as a brush's does."""
    if width <= 0:
        return content
    line = f'<path d="{path}" fill="none" stroke="{ink}" stroke-width="{short(width * 0.9)}"'
    return f'{line} transform="translate({geo.xy(away * width * 0.28)})"/>{content}{line}/>'


def shading(path, color, is_even, away, shade, gloss, ink_width):
    """The shadow and highlight of a shape, to be clipped to it. `shade` and `gloss` scale their usual sizes."""
    outlines = geo.flatten(path)
    outline = max(outlines, key=lambda each: abs(geo.area(each)))
    length = sum(abs(b - a) for a, b in zip(outline, outline[1:] + outline[:1]))
    thickness = min(4 * abs(geo.area(outline)) / length, 260) if length else 0
    result = ""
    if gloss > 0 and thickness > 9:
        inset = ink_width / 2 + thickness * 0.085 + 0.5
        result += _highlight(outline, away, inset, (thickness * 0.055 + 1.2) * gloss, colors.lighten(color, 0.55))
    if shade > 0:
        depth = (thickness * 0.15 + ink_width * 0.4) * shade
        low, high = geo.bounds([p for each in outlines for p in each])
        margin = (depth + 2) * (1 + 1j)
        size = high - low + 2 * margin
        frame = geo.rectangle((low - margin).real, (low - margin).imag, size.real, size.imag)
        # Blending is slow to draw, so a shape of one even colour has its shadow's colour worked out here.
        blended = f'fill="{colors.shadow_tone(color)}" style="mix-blend-mode:multiply"'
        paint = f'fill="{colors.to_hex(colors.shadowed(color))}"' if is_even else blended
        result += (
            f'<path d="{path}{frame}" fill-rule="evenodd" {paint} transform="translate({geo.xy(-away * depth)})"/>'
        )
    return result


def sunlit_rim(path, color, gloss):
    """A hill's highlight: it follows the whole skyline, and so joins wherever the strip does."""
    light = colors.to_hex(colors.lighten(color, 0.3))
    return f'<path d="{path}" fill="none" stroke="{light}" stroke-width="{short(_RIM_WIDTH * 2 * gloss)}"/>'


def _highlight(outline, away, inset, width, color):
    """A tapered stroke just inside the longest stretch of the outline that faces the light."""
    ring = geo.resample(outline + outline[:1], 97)[:-1]
    inward = 1j * math.copysign(1, geo.area(outline))
    normals = [geo.unit(ring[(k + 2) % len(ring)] - ring[k - 2]) * inward for k in range(len(ring))]
    lit = [geo.dot(normal, away) > 0.78 for normal in normals]
    start = lit.index(False)
    order = [(start + k) % len(ring) for k in range(len(ring))]
    runs = [list(run) for is_lit, run in itertools.groupby(order, lit.__getitem__) if is_lit]
    run = max(runs, key=len, default=[])
    run = run[len(run) // 8 : len(run) - len(run) // 8]
    if len(run) < 4:
        return ""
    stroke = geo.ribbon([ring[k] + normals[k] * inset for k in run], [width * 0.2, width, width * 0.2])
    return f'<path d="{stroke}" fill="{colors.to_hex(color)}" fill-opacity=".85"/>'
