"""Turns finished SVG into pixels with librsvg."""

import io
import math
from dataclasses import dataclass

from PIL import Image

from ..cache import cached, code_digest, digest

_FILTER_MARGIN = 96  # Pixels drawn beyond the edge, so that a blur does not fade there and show a seam.
_FAR = 8192


@dataclass
class Trimmed:
    """A picture without its clear border, and the pixel at which that is cut."""

    image: Image.Image
    left: int
    top: int


def render(svg, box, size):
    """The part of `svg` inside `box`, as a straight-alpha image of `size` pixels."""
    import cairo

    margin = _FILTER_MARGIN if "<filter" in svg else 0
    x_step, y_step = box[2] / size[0], box[3] / size[1]
    width, height = size[0] + 2 * margin, size[1] + 2 * margin
    view = (box[0] - margin * x_step, box[1] - margin * y_step, width * x_step, height * y_step)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    handle, viewport = _load(svg, view, width, height)
    handle.render_document(cairo.Context(surface), viewport)
    image = Image.frombuffer("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)
    return image.crop((margin, margin, margin + size[0], margin + size[1]))


def trimmed(svg, box, units_per_pixel):
    def compute():
        size = [math.ceil(side / units_per_pixel - 1e-6) for side in box[2:]]
        image = render(svg, (*box[:2], size[0] * units_per_pixel, size[1] * units_per_pixel), size)
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        # One clear pixel stays, so that a turned or scaled edge is filtered as smoothly as the rest.
        cut = (max(left - 1, 0), max(top - 1, 0), min(right + 1, size[0]), min(bottom + 1, size[1]))
        return png(image.crop(cut), effort=1), cut[0], cut[1]

    data, left, top = cached(digest(code_digest(__name__), svg, box, units_per_pixel), compute)
    return Trimmed(Image.open(io.BytesIO(data)).convert("RGBA"), left, top)


def extent(svg):
    """A box of whole units that holds everything `svg` draws, with room to spare."""
    handle, viewport = _load(svg, (-_FAR, -_FAR, 2 * _FAR, 2 * _FAR), 2 * _FAR, 2 * _FAR)
    ink = handle.get_geometry_for_layer(None, viewport)[1]
    spare = 4 + (_FILTER_MARGIN if "<filter" in svg else 0)
    left, top = math.floor(ink.x) - _FAR - spare, math.floor(ink.y) - _FAR - spare
    return left, top, math.ceil(ink.width) + 2 * spare, math.ceil(ink.height) + 2 * spare


def png(image, effort=4):
    file = io.BytesIO()
    image.save(file, "PNG", compress_level=effort)
    return file.getvalue()


def _load(svg, view, width, height):
    # Loaded here, so that a build with nothing to draw does not wait for it.
    import gi

    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" preserveAspectRatio="none" '
        f'viewBox="{" ".join(map(str, view))}">{svg}</svg>'
    )
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    return Rsvg.Handle.new_from_data(document.encode()), viewport
