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
        figures, glyphs = [], []
        for info, position in zip(infos, positions):
            if info.glyph == _MISSING_GLYPH:
                raise SourceError(self.file.name, f"has no glyph for {run[info.cluster]!r}")
            glyphs.append((info.glyph, position.x_offset, position.y_offset))
            if position.x_advance:  # Marks take no room, and come just before the letter that carries them.
                figures.append(Figure(tuple(glyphs), position.x_advance))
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
        for glyph, *offset in figure.glyphs:
            self._path = []
            self._hb.hb_font_get_glyph_shape(self._font, glyph, self._pen, None)
            path += [(name, tuple(value + offset[axis % 2] for axis, value in enumerate(values)))
                     for name, values in self._path]
        return tuple(path)

    def _bind(self, harfbuzz_name, cairo_name, coordinates):
        prototype = CFUNCTYPE(None, c_void_p, c_void_p, c_void_p, *[c_float] * coordinates, c_void_p)
        callback = prototype(lambda *arguments: self._path.append((cairo_name, arguments[3:-1])))
        getattr(self._hb, f"hb_draw_funcs_set_{harfbuzz_name}_func")(c_void_p(self._pen), callback, None, None)
        return callback
