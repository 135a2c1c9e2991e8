"""A type face as HarfBuzz sees it: shaping, and glyph outlines."""

import ctypes
import ctypes.util
import functools
from ctypes import CFUNCTYPE, POINTER, c_char_p, c_float, c_int, c_int32, c_uint, c_uint32, c_void_p
from typing import NamedTuple

from ..job import SourceError

_LEFT_TO_RIGHT, _RIGHT_TO_LEFT = 4, 5
_REMOVE_INVISIBLE_CHARACTERS = 8
_MISSING_GLYPH = 0

# The Persian gaf is a kaf with a bar over it. Debian's Lemonada has the bar beside the letter, which breaks the join to
# the next one, so every gaf is put together here. The bar has a glyph number of our own.
_GAF, _KAF, _GAF_BAR = "گ", "ک", -1
_GAF_BAR_GAP, _GAF_BAR_SCALE = 0.06, 0.85  # The gap is in ems.


class Figure(NamedTuple):
    """What one slot of a bitmap font draws: a glyph and its marks, as (glyph, x, y), and the pen's advance."""

    glyphs: tuple[tuple[int, int, int], ...]
    advance: int


class _GlyphInfo(ctypes.Structure):
    _fields_ = [(name, c_uint32) for name in ("glyph", "mask", "cluster", "private1", "private2")]


class _GlyphPosition(ctypes.Structure):
    _fields_ = [(name, c_int32) for name in ("x_advance", "y_advance", "x_offset", "y_offset", "private")]


_SIGNATURES = {
    "hb_blob_create_from_file": (c_void_p, c_char_p),
    "hb_face_create": (c_void_p, c_void_p, c_uint),
    "hb_face_get_upem": (c_uint, c_void_p),
    "hb_font_create": (c_void_p, c_void_p),
    "hb_font_get_glyph_shape": (None, c_void_p, c_uint32, c_void_p, c_void_p),
    "hb_buffer_create": (c_void_p,),
    "hb_buffer_clear_contents": (None, c_void_p),
    "hb_buffer_add_utf32": (None, c_void_p, c_char_p, c_int, c_uint, c_int),
    "hb_buffer_set_direction": (None, c_void_p, c_int),
    "hb_buffer_set_flags": (None, c_void_p, c_int),
    "hb_buffer_guess_segment_properties": (None, c_void_p),
    "hb_buffer_get_length": (c_uint, c_void_p),
    "hb_buffer_get_glyph_infos": (POINTER(_GlyphInfo), c_void_p, c_void_p),
    "hb_buffer_get_glyph_positions": (POINTER(_GlyphPosition), c_void_p, c_void_p),
    "hb_shape": (None, c_void_p, c_void_p, c_void_p, c_uint),
    "hb_draw_funcs_create": (c_void_p,),
}

# Pen operations as (HarfBuzz's name, cairo's name, number of coordinates). HarfBuzz raises quadratic curves to cubic.
_PEN_OPERATIONS = (("move_to", "move_to", 2), ("line_to", "line_to", 2), ("cubic_to", "curve_to", 6),
                   ("close_path", "close_path", 0))


@functools.cache
def _harfbuzz():
    library = ctypes.CDLL(ctypes.util.find_library("harfbuzz"))
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _points(path):
    return [point for _, values in path for point in zip(values[::2], values[1::2])]


def _moved(path, x, y, then_scale=1):
    return [(name, tuple((value + (x, y)[axis % 2]) * then_scale for axis, value in enumerate(values)))
            for name, values in path]


class Face:
    """Lengths are in the face's own units, `em` of them to the font size, with y up."""

    def __init__(self, file):
        self.file = file
        self._hb = hb = _harfbuzz()
        face = hb.hb_face_create(hb.hb_blob_create_from_file(bytes(file)), 0)
        self.em = hb.hb_face_get_upem(face)
        self._font = hb.hb_font_create(face)
        self._buffer = hb.hb_buffer_create()
        self._pen = hb.hb_draw_funcs_create()
        self._path = []
        self._callbacks = [self._bind(*operation) for operation in _PEN_OPERATIONS]

    def shape(self, run, right_to_left=False):
        """The figures of a run of one direction, from left to right."""
        figures, glyphs = [], []
        for glyph, index, x, y, advance in self._place(run.replace(_GAF, _KAF), right_to_left):
            if glyph == _MISSING_GLYPH:
                raise SourceError(self.file.name, f"has no glyph for {run[index]!r}")
            glyphs.append((glyph, x, y))
            if advance:  # Marks take no room, and come just before the letter that carries them.
                if run[index] == _GAF:
                    right, top = max(_points(self._glyph_path(glyph)), key=lambda point: point[0] + 4 * point[1])
                    glyphs.append((_GAF_BAR, x + right, y + top + _GAF_BAR_GAP * self.em))
                figures.append(Figure(tuple(glyphs), advance))
                glyphs = []
        return figures + [Figure(tuple(glyphs), 0)] if glyphs else figures

    def figure(self, character):
        return self.shape(character)[0]

    def kerning(self, first, second):
        pair, alone = self.shape(first + second), self.figure(first)
        return pair[0].advance - alone.advance if len(pair) == 2 and pair[0].glyphs == alone.glyphs else 0

    def outline(self, figure):
        """The figure's path, as (name of a cairo operation, coordinates)."""
        path = []
        for glyph, x, y in figure.glyphs:
            path += _moved(self._gaf_bar() if glyph == _GAF_BAR else self._glyph_path(glyph), x, y)
        return tuple(path)

    def _place(self, run, right_to_left):
        """HarfBuzz's answer, as (glyph, index of its character, x offset, y offset, advance)."""
        hb, buffer = self._hb, self._buffer
        hb.hb_buffer_clear_contents(buffer)
        hb.hb_buffer_add_utf32(buffer, run.encode("utf-32-le"), len(run), 0, len(run))
        hb.hb_buffer_set_direction(buffer, _RIGHT_TO_LEFT if right_to_left else _LEFT_TO_RIGHT)
        hb.hb_buffer_set_flags(buffer, _REMOVE_INVISIBLE_CHARACTERS)
        hb.hb_buffer_guess_segment_properties(buffer)
        hb.hb_shape(self._font, buffer, None, 0)

        count = hb.hb_buffer_get_length(buffer)
        infos = hb.hb_buffer_get_glyph_infos(buffer, None)[:count]
        positions = hb.hb_buffer_get_glyph_positions(buffer, None)[:count]
        return [(info.glyph, info.cluster, position.x_offset, position.y_offset, position.x_advance)
                for info, position in zip(infos, positions)]

    def _glyph_path(self, glyph):
        self._path = []
        self._hb.hb_font_get_glyph_shape(self._font, glyph, self._pen, None)
        return self._path

    def _gaf_bar(self):
        """The contour of the face's own gaf that lies highest, with its lower right corner at the origin."""
        path = self._glyph_path(self._place(_GAF, True)[0][0])
        starts = [index for index, (name, _) in enumerate(path) if name == "move_to"]
        contours = [path[start:end] for start, end in zip(starts, [*starts[1:], None])]
        bar = max(contours, key=lambda contour: min(y for _, y in _points(contour)))
        xs, ys = zip(*_points(bar))
        return _moved(bar, -max(xs), -min(ys), _GAF_BAR_SCALE)

    def _bind(self, harfbuzz_name, cairo_name, coordinates):
        prototype = CFUNCTYPE(None, c_void_p, c_void_p, c_void_p, *[c_float] * coordinates, c_void_p)
        callback = prototype(lambda *arguments: self._path.append((cairo_name, arguments[3:-1])))
        getattr(self._hb, f"hb_draw_funcs_set_{harfbuzz_name}_func")(c_void_p(self._pen), callback, None, None)
        return callback
