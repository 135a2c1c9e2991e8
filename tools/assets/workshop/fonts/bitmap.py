"""Draws figures into a bitmap font: a text .fnt file and one page of straight-alpha glyphs."""

import io
import math
from dataclasses import dataclass
from pathlib import Path

import cairo
from PIL import Image

_INK = (43, 26, 46)
# Clear pixels around each glyph, enough for a label to be drawn at a quarter of the font's size without bleeding.
_PADDING = 4
_PAGE_WIDTH = 1024


@dataclass(frozen=True)
class Style:
    """How a face is drawn. Lengths are pixels at the font's declared `size`."""

    face: Path
    size: int
    em: float
    line_height: int
    baseline: int  # From the top of the line.
    outline: float = 0
    tracking: int = 0
    width: float = 1  # Below 1 the letters are condensed.

    def scale(self, face):
        """Pixels to one unit of the face."""
        return self.em / face.em

    def advance(self, face, figure):
        # Rounded down, so that joined letters never part.
        return math.floor(figure.advance * self.scale(face) * self.width) + self.tracking


def build_font(name, style, face, figures, kernings=()):
    """The files of one font, from {code point: figure} and [(first, second, amount in the face's units)]."""
    drawn = {code: _draw(style, face, figure) for code, figure in sorted(figures.items())}
    page, places = _pack({code: image for code, (image, _, _) in drawn.items()})
    lines = [
        f'info face="{style.face.stem}" size={style.size} unicode=1',
        f"common lineHeight={style.line_height} base={style.baseline} scaleW={page.width} scaleH={page.height} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(drawn)}",
    ]
    for code, (image, left, top) in drawn.items():
        x, y = places[code]
        lines.append(f"char id={code} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={left + style.tracking // 2} yoffset={style.baseline + top} "
                     f"xadvance={style.advance(face, figures[code])} page=0")
    for first, second, amount in kernings:
        if pixels := round(amount * style.scale(face) * style.width):
            lines.append(f"kerning first={first} second={second} amount={pixels}")

    png = io.BytesIO()
    page.save(png, "PNG")
    return {f"fonts/{name}.fnt": "\n".join(lines) + "\n", f"fonts/{name}.png": png.getvalue()}


def _draw(style, face, figure):
    """(picture, left, top), the last two counted from the pen with y down."""
    outline = face.outline(figure)
    if not outline:
        return Image.new("RGBA", (0, 0)), 0, 0

    def trace(surface):
        pen = cairo.Context(surface)
        pen.scale(style.scale(face) * style.width, -style.scale(face))
        for operation, coordinates in outline:
            getattr(pen, operation)(*coordinates)
        pen.identity_matrix()
        return pen

    # One clear pixel more than the ink needs, so that filtering fades the edge out rather than cutting it.
    margin = math.ceil(style.outline) + 1
    left, top, right, bottom = trace(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1)).path_extents()
    left, top = math.floor(left) - margin, math.floor(top) - margin
    size = (math.ceil(right) + margin - left, math.ceil(bottom) + margin - top)

    def layer(color, border):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, *size)
        surface.set_device_offset(-left, -top)
        pen = trace(surface)
        pen.fill_preserve()
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        pen.set_line_width(2 * border)
        pen.stroke()
        surface.flush()
        image = Image.new("RGBA", size, color)
        image.putalpha(Image.frombytes("L", size, bytes(surface.get_data()), "raw", "L", surface.get_stride()))
        return image

    letter = layer("white", 0)
    return Image.alpha_composite(layer(_INK, style.outline), letter) if style.outline else letter, left, top


def _pack(images):
    """Shelves the pictures, tallest first, on a page whose sides are powers of two."""
    places, x, y, shelf_height = {}, _PADDING, _PADDING, 0
    for code, image in sorted(images.items(), key=lambda item: -item[1].height):
        if x + image.width + _PADDING > _PAGE_WIDTH:
            x, y, shelf_height = _PADDING, y + shelf_height + _PADDING, 0
        places[code] = (x, y)
        x += image.width + _PADDING
        shelf_height = max(shelf_height, image.height)

    page = Image.new("RGBA", (_PAGE_WIDTH, 1 << (y + shelf_height + _PADDING).bit_length()))
    for code, place in places.items():
        page.paste(images[code], place)
    return page, places
