"""Plays notes on the General MIDI sound font, through FluidSynth's library."""

import ctypes
import functools
from pathlib import Path
from typing import NamedTuple

import numpy as np

from . import dsp
from .notation import look_up, note_number

FILE = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

_PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "dulcimer": 15,
    "accordion": 21, "nylon_guitar": 24, "steel_guitar": 25, "overdrive_guitar": 29, "upright_bass": 32,
    "finger_bass": 33, "pick_bass": 34, "violin": 40, "tremolo_strings": 44, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 48, "slow_strings": 49, "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58,
    "muted_trumpet": 59, "french_horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "flute": 73,
    "pan_flute": 75, "banjo": 105, "steel_drums": 114,
}
_KITS = {"kit": 0, "power_kit": 16, "brush_kit": 40}
_KIT_BANK = 128
_DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open_hat": 46, "mid_tom": 47,
    "crash": 49, "high_tom": 50, "ride": 51, "tambourine": 54, "cowbell": 56, "high_bongo": 60, "low_bongo": 61,
    "high_conga": 63, "low_conga": 64, "block": 76, "low_block": 77, "triangle": 81, "shaker": 82,
}


class Note(NamedTuple):
    start: float
    seconds: float
    key: int
    velocity: int


class Instrument(NamedTuple):
    bank: int
    program: int

    @classmethod
    def named(cls, name):
        return cls(_KIT_BANK if name in _KITS else 0, look_up(_PROGRAMS | _KITS, name, "instrument"))

    def key(self, name):
        """The key that plays a named note or, on a kit, a named drum."""
        return look_up(_DRUMS, name, "drum") if self.bank == _KIT_BANK else note_number(name)


def play(instrument, notes, seconds):
    """So many seconds of dry stereo."""
    fluid = _library()
    settings = fluid.new_fluid_settings()
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", dsp.RATE)
    # Loading samples on demand reads one instrument instead of the whole 140 MB.
    for name, value in {b"synth.reverb.active": 0, b"synth.chorus.active": 0, b"synth.lock-memory": 0,
                        b"synth.dynamic-sample-loading": 1}.items():
        fluid.fluid_settings_setint(settings, name, value)
    synth = fluid.new_fluid_synth(settings)
    try:
        font = fluid.fluid_synth_sfload(synth, bytes(FILE), 0)
        if font < 0 or fluid.fluid_synth_program_select(synth, 0, font, *instrument) < 0:
            raise OSError(f"{FILE} does not give {instrument}")
        return _record(fluid, synth, _key_changes(notes), dsp.count(seconds))
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)


def _key_changes(notes):
    """`(sample, velocity, key)` in order of time. Velocity 0 lets go, at the latest when the key is struck again."""
    changes, next_strike = [], {}
    for note in sorted(notes, reverse=True):
        end = min(note.start + note.seconds, next_strike.get(note.key, np.inf))
        changes += [(dsp.count(note.start), note.velocity, note.key), (dsp.count(end), 0, note.key)]
        next_strike[note.key] = note.start
    return sorted(changes)


def _record(fluid, synth, changes, size):
    stereo = np.zeros((2, size), np.float32)
    left, right = (channel.ctypes.data for channel in stereo)
    done = 0
    for sample, velocity, key in [change for change in changes if change[0] < size] + [(size, 0, 0)]:
        fluid.fluid_synth_write_float(synth, sample - done, left, done, 1, right, done, 1)
        fluid.fluid_synth_noteon(synth, 0, key, velocity)
        done = sample
    return stereo


@functools.cache
def _library():
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    pointer, text, integer = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int
    for name, result, *arguments in [
        ("new_fluid_settings", pointer),
        ("delete_fluid_settings", None, pointer),
        ("fluid_settings_setnum", integer, pointer, text, ctypes.c_double),
        ("fluid_settings_setint", integer, pointer, text, integer),
        ("new_fluid_synth", pointer, pointer),
        ("delete_fluid_synth", None, pointer),
        ("fluid_synth_sfload", integer, pointer, text, integer),
        ("fluid_synth_program_select", integer, pointer, integer, integer, integer, integer),
        ("fluid_synth_noteon", integer, pointer, integer, integer, integer),
        ("fluid_synth_write_float", integer, pointer, integer, pointer, integer, integer, pointer, integer, integer),
    ]:
        function = getattr(fluid, name)
        function.restype, function.argtypes = result, arguments
    return fluid
