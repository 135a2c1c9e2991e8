"""Performs a score: records each track, balances them, and masters the mix."""

import numpy as np

from . import dsp, soundfont

_RELEASE = 1.5
_HALL = 1.6
# An ending may ring on for so long past its last note, fading all the while.
_LAST_CHORD = 1.0
_VELOCITY_SPREAD = 5


def perform(score):
    """Stereo samples."""
    length = score.time(score.steps)
    dry, send = np.zeros((2, 2, dsp.count(length + _RELEASE)), np.float32)
    for name, track in score.tracks.items():
        if track.notes:
            take = _record(name, track, length + _RELEASE)
            dry += take
            send += take * track.room
    stereo = dsp.reverberate(send, _HALL)
    stereo[:, :dry.shape[1]] += dry
    stereo = _join_ends(stereo, length) if score.loop else _end(stereo, score)
    return dsp.limit(stereo * dsp.gain(score.level) / dsp.sustained_strength(stereo))


def _record(name, track, seconds):
    """Levels are set by measuring, so that a score's decibels mean the same on any instrument."""
    touch = dsp.chance(name).randint(-_VELOCITY_SPREAD, _VELOCITY_SPREAD + 1, len(track.notes))
    notes = [note._replace(velocity=note.velocity + int(change)) for note, change in zip(track.notes, touch)]
    take = soundfont.play(track.instrument, notes, seconds)
    take *= np.sqrt([[1 - track.pan], [1 + track.pan]], dtype=np.float32)
    return take * (dsp.gain(track.level) / dsp.sustained_strength(take))


def _join_ends(stereo, length):
    """What still rings after the last bar sounds under the first."""
    loop, tail = np.split(stereo, [dsp.count(length)], axis=1)
    loop[:, :tail.shape[1]] += tail
    # An MP3 decoder starts cold, so the ends meet at rest: a dip too short to hear under the downbeat.
    return dsp.fade(loop, 0.002, 0.003)


def _end(stereo, score):
    last = max(note.start + note.seconds for track in score.tracks.values() for note in track.notes)
    return dsp.trim(dsp.fade(stereo[:, :dsp.count(last + _LAST_CHORD)], 0.002, _LAST_CHORD))
