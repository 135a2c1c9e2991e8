"""Reads and renders the recipes of sound effects. docs/sound.md describes the notation."""

from dataclasses import dataclass, field, replace

from ..job import SourceError
from . import dsp, sources
from .notation import blame, floats, frequencies, lines, look_up, settings, wobble
from .soundfont import Instrument
from .sources import Layer

_LAYER_SETTINGS = floats("length width density throat rasp breath bright step attack decay drive lowpass gain at "
                         "every rising scatter fading")
_LAYER_SETTINGS |= {"pitch": frequencies, "band": frequencies, "vibrato": wobble, "tremolo": wobble, "repeat": int,
                    "notes": str}
# For each source: how to read the word after it, if it takes one, and the setting it cannot do without.
_GRAMMAR = {
    "tone": (lambda word: look_up(sources.WAVES, word, "wave"), "pitch"),
    "strike": (lambda word: look_up(sources.MATERIALS, word, "material"), "pitch"),
    "voice": (sources.vowels, "pitch"),
    "play": (Instrument.named, "notes"),
    "noise": (None, "band"),
    "crackle": (None, "band"),
}


@dataclass
class Recipe:
    name: str
    level: float
    room: float = 0
    layers: list = field(default_factory=list)


def read_recipes(file):
    recipes, model = {}, None
    for number, (keyword, *words) in lines(file):
        with blame(file, number):
            if keyword != "sound" and not model:
                raise ValueError('a recipe opens with a "sound" line')
            if keyword not in ("sound", "variant"):
                model.layers.append(_read_layer(keyword, words))
                continue
            name, *rest = words
            if name in recipes:
                raise ValueError(f'"{name}" already has a recipe')
            if keyword == "sound":
                recipes[name] = model = Recipe(name, **settings(rest, floats("level room"), required=["level"]))
            else:
                change = settings(rest, floats("shift stretch"))
                recipes[name] = replace(model, name=name, layers=[_vary(layer, **change) for layer in model.layers])
    for recipe in recipes.values():
        if not recipe.layers:
            raise SourceError(file, f'"{recipe.name}" has no layers')
    return list(recipes.values())


def render(recipe):
    chance = dsp.chance(recipe.name)
    parts = [part for layer in recipe.layers for part in _repeats(layer, chance)]
    return dsp.finish_effect(dsp.mix(parts), recipe.level, recipe.room)


def _read_layer(source, words):
    read_shape, needed = look_up(_GRAMMAR, source, "source")
    shape = ()
    if read_shape:
        word, *words = words
        shape = read_shape(word)
    found = settings(words, _LAYER_SETTINGS, required=("length", needed))
    if source == "play":
        found["notes"] = [[shape.key(name) for name in chord.split("+") if name != "r"]
                          for chord in found["notes"].split(",")]
    return Layer(source, shape=shape, **found)


def _vary(layer, shift=0, stretch=1):
    """The layer so many semitones higher, and so many times longer."""
    def moved(curve):
        return tuple(hertz * dsp.ratio(shift) for hertz in curve)

    times = {name: getattr(layer, name) * stretch for name in ("length", "attack", "at", "every", "step")}
    notes = [[key + round(shift) for key in chord] for chord in layer.notes]
    return replace(layer, pitch=moved(layer.pitch), band=moved(layer.band), notes=notes, **times)


def _repeats(layer, chance):
    """Scattered repeats stray in time as well as in pitch."""
    for index in range(layer.repeat):
        stray_pitch, stray_time = chance.uniform(-1, 1, 2) if layer.scatter and index else (0, 0)
        sounding = _vary(layer, shift=index * layer.rising + stray_pitch * layer.scatter)
        start = layer.at + (index + 0.3 * stray_time) * layer.every
        yield start, sources.render(sounding, chance) * dsp.gain(-index * layer.fading)
