"""Sound: that the built files are whole and sound right to a meter, and that sources are read as they are written."""

import ctypes
import functools
import os
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from workshop import sound
from workshop.cache import PROJECT
from workshop.job import SourceError
from workshop.sound import calls, dsp, effects
from workshop.sound.score import read_score

ASSETS = Path(os.environ.get("TORVANE_ASSETS", PROJECT / "build/assets"))
CONTENT = PROJECT / "content"
SIGNED_16_BITS = 0x8010


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@functools.cache
def mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    library.SDL_RWFromFile.restype = ctypes.c_void_p
    library.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    if library.Mix_OpenAudioDevice(dsp.RATE, SIGNED_16_BITS, 2, 1024, None, 0) < 0:
        raise OSError("the mixer does not open")
    return library


def decode(file):
    """Stereo samples, as the game's own mixer decodes them."""
    chunk = mixer().Mix_LoadWAV_RW(ctypes.c_void_p(mixer().SDL_RWFromFile(bytes(file), b"rb")), 1)
    if not chunk:
        raise OSError(f"{file} is missing or does not decode")
    data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
    mixer().Mix_FreeChunk(chunk)
    return np.frombuffer(data, np.int16).reshape(-1, 2).T / 32768


def effect_names():
    names = [file.stem for file in CONTENT.glob("sounds/jingles/*.score")]
    names += [recipe.name for file in CONTENT.glob("sounds/*.sounds") for recipe in effects.read_recipes(file)]
    birds = [bird for file in CONTENT.glob("sounds/*.voices") for bird in calls.read_birds(file)]
    return names + [f"{bird.name}_{family}_{number}" for bird in birds
                    for family, phrases in bird.families.items() for number in range(len(phrases))]


class BuiltSounds(unittest.TestCase):
    def assert_clean(self, samples):
        size = np.abs(samples).max(axis=0)
        self.assertGreater(dsp.powers(samples, 0.1).max(), dsp.gain(-30) ** 2, "silent")
        self.assertLess(size.max(), 0.99, "clipped")
        self.assertLess(max(size[0], size[-1]), 0.02, "clicks at an end")

    def test_every_effect_decodes_and_is_clean(self):
        names = effect_names()
        self.assertTrue(names)
        for name in names:
            with self.subTest(name):
                self.assert_clean(decode(ASSETS / f"sfx_ogg/{name}.ogg"))

    def test_music_is_clean_and_loops_on_the_beat(self):
        files = sorted(CONTENT.glob("music/*.score"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(file.stem):
                score, samples = read_score(file), decode(ASSETS / f"music/{file.stem}.mp3")
                self.assert_clean(samples)
                if score.loop:
                    self.assertEqual(samples.shape[1], dsp.count(score.time(score.steps)), "padding leaves a gap")

    def test_coin_chimes_rise(self):
        chimes = [decode(ASSETS / f"sfx_ogg/ching{number}.ogg")[0] for number in range(1, 8)]
        pitches = [np.abs(np.fft.rfft(chime, dsp.RATE)).argmax() for chime in chimes]
        self.assertEqual(pitches, sorted(set(pitches)))


class Sources(unittest.TestCase):
    BAND = "piece tempo=60 bar=4 level=-16\ntrack tune flute\ntrack bass tuba lowest=C2\n"

    def write(self, name, text):
        file = Path(self.enterContext(tempfile.TemporaryDirectory()), name)
        file.write_text(text)
        return file

    def test_patterns_follow_the_chords_and_sections_inherit(self):
        score = read_score(self.write("a.score", self.BAND + """
            section one
            chords C | F#m G
            tune   C5:3 r | r:2 Bb4:2
            bass   1:2 3:2
            section two from=one
            tune   -
            form two one"""))
        played = {name: [(note.start, note.key) for note in track.notes] for name, track in score.tracks.items()}
        self.assertEqual(played["tune"], [(4, 72), (7, 70)])
        self.assertEqual(played["bass"], list(enumerate([36, 40, 42, 47] * 2)))

    def test_the_same_source_gives_the_same_bytes(self):
        file = self.write("a.sounds", "sound a level=-20 room=0.1\nnoise length=0.1 band=900 repeat=2 scatter=3\n"
                                      "play harp notes=C5 length=0.2")
        self.assertEqual(sound.build_effects(file), sound.build_effects(file))

    def test_a_broken_source_names_its_line_and_fault(self):
        for read, text, fault in [
            (read_score, self.BAND + "section a\ntune C5:3\nform a", "line 5: .* lasts 3 steps"),
            (read_score, self.BAND + "section a\ntune H5:4\nform a", 'line 5: "H5" is not a note'),
            (read_score, self.BAND + "section a\nbass 1:4\nform a", 'line 5: .* needs a "chords" line'),
            (read_score, self.BAND + "form b", 'line 4: unknown section "b"'),
            (effects.read_recipes, "sound a level=-9\ntone sine length=1", 'line 2: "pitch" is missing'),
            (effects.read_recipes, "sound a level=-9\nnoise lenght=1", 'line 2: unknown setting "lenght"'),
            (effects.read_recipes, "sound a level=-9\nvariant a", 'line 2: "a" already has a recipe'),
            (calls.read_birds, "bird a pitch=500 level=-9\nhappy moo", 'line 2: unknown syllable "moo"'),
        ]:
            with self.subTest(fault), self.assertRaisesRegex(SourceError, f"broken: {fault}"):
                read(self.write("broken", text))
