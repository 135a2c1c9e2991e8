"""Builds everything audible: music and jingles from scores, effects from recipes, and the birds' calls."""

from ..job import Job
from . import band, calls, codecs, effects, soundfont
from .score import read_score


def jobs(content):
    def each(pattern, build):
        return [Job(f"sound/{file.name}", build, (file,), [file, soundfont.FILE])
                for file in sorted(content.glob(pattern))]

    birds = [bird for file in sorted(content.glob("sounds/*.voices")) for bird in calls.read_birds(file)]
    return (each("music/*.score", build_music) + each("sounds/jingles/*.score", build_jingle)
            + each("sounds/*.sounds", build_effects)
            + [Job(f"sound/{bird.name}", build_calls, (bird,)) for bird in birds])


def build_music(file):
    return {f"music/{file.stem}.mp3": codecs.to_mp3(band.perform(read_score(file)))}


def build_jingle(file):
    return _effect_files([(file.stem, band.perform(read_score(file)))])


def build_effects(file):
    return _effect_files((recipe.name, effects.render(recipe)) for recipe in effects.read_recipes(file))


def build_calls(bird):
    return _effect_files(calls.render(bird))


def _effect_files(sounds):
    return {f"sfx_ogg/{name}.ogg": codecs.to_ogg(samples) for name, samples in sounds}
