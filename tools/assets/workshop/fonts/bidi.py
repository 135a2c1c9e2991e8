"""Puts the runs of a right-to-left line into drawing order, by FriBidi's embedding levels."""

import ctypes
import ctypes.util
import functools
import itertools

_RIGHT_TO_LEFT_PARAGRAPH = 0x111


@functools.cache
def _fribidi():
    return ctypes.CDLL(ctypes.util.find_library("fribidi"))


def visual_runs(line):
    """[(text in reading order, whether it runs right to left)], from the left end of the line to the right."""
    length = len(line)
    places, levels = (ctypes.c_int * length)(), (ctypes.c_int8 * length)()
    direction = ctypes.c_uint32(_RIGHT_TO_LEFT_PARAGRAPH)
    _fribidi().fribidi_log2vis(line.encode("utf-32-le"), length, ctypes.byref(direction), None, places, None, levels)

    runs = [list(indices) for _, indices in itertools.groupby(range(length), key=levels.__getitem__)]
    runs.sort(key=lambda indices: places[indices[0]])
    return [(line[indices[0] : indices[-1] + 1], levels[indices[0]] % 2 == 1) for indices in runs]
