"""What an element inherits from those around it, and the {expressions} that read its variables."""

import functools
import math
import random
import re
from dataclasses import dataclass, field, replace

from . import geometry as geo
from .colors import Palette
from .figure import ROOT


def _noise(*seed):
    return random.Random(repr([float(value) for value in seed])).random()


def _ramp(value, low, high):
    return min(max((value - low) / (high - low), 0), 1)


_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (min, max, abs, round, int, math.sqrt, math.floor)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "mix": lambda first, second, share: first + (second - first) * share,
    "ramp": _ramp,
    "rand": lambda low, high, *seed: low + (high - low) * _noise(low, high, *seed),
    "pick": lambda index, *choices: choices[int(index) % len(choices)],
}


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "expression", "eval")


def _typed(value):
    if isinstance(value, str) and re.fullmatch(r"-?(\d+\.?\d*|\.\d+)", value):
        return float(value) if "." in value else int(value)
    return value


@dataclass(frozen=True)
class Scope:
    variables: dict = field(default_factory=dict)
    palette: Palette = Palette()
    matrix: tuple = geo.IDENTITY
    part: str = ROOT
    look: str = ""
    ink_width: float = 5
    ink_color: str = "ink"
    shade: float = 1
    gloss: float = 1
    silhouette: float = 0  # While above 0, shapes draw only an outline this wide around themselves.
    box: tuple = (0, 0, 0, 0)
    wraps: bool = False

    def but(self, **changes):
        return replace(self, **changes)

    def binding(self, variables):
        return self.but(variables=self.variables | {name: _typed(value) for name, value in variables.items()})

    def evaluate(self, expression):
        try:
            return eval(_compiled(expression), _FUNCTIONS, self.variables)
        except Exception as error:
            raise ValueError(f"{{{expression}}}: {error}") from None

    def fill_in(self, text):
        def shown(match):
            value = self.evaluate(match[1])
            return geo.short(value, 4) if isinstance(value, (float, bool)) else str(value)

        return re.sub(r"\{([^{}]*)\}", shown, text) if "{" in text else text

    def attributes(self, element):
        return {name: self.fill_in(value) for name, value in element.attrib.items() if name != "if"}

    def styled(self, attributes):
        """The scope inside an element, whose style attributes are taken out of `attributes`."""
        changes = {name: float(attributes.pop(name)) for name in ("shade", "gloss") if name in attributes}
        for word in attributes.pop("ink", "").split():
            changes |= {"ink_width": float(word)} if word[0] in "0123456789." else {"ink_color": word}
        washes = [(None, float(attributes.pop("grey")))] if "grey" in attributes else []
        if "haze" in attributes:
            color, share = attributes.pop("haze").split()
            washes.append((self.palette.plain(color), float(share)))
        if washes:
            changes["palette"] = Palette(self.palette.names, (*washes, *self.palette.washes))
        return self.but(**changes) if changes else self

    def children(self, parent):
        """Each child element with its scope, once <let>, <palette>, <repeat>, <each> and if="" have had their say."""
        scope = self
        for element in parent:
            if "if" in element.attrib and not scope.evaluate(element.get("if")):
                continue
            if element.tag == "let":
                for name, value in element.attrib.items():
                    scope = scope if name == "if" else scope.binding({name: scope.fill_in(value)})
            elif element.tag == "palette":
                scope = scope.but(
                    palette=Palette(scope.palette.names | scope.attributes(element), scope.palette.washes)
                )
            elif element.tag in ("repeat", "each"):
                for variables in scope._rounds(element):
                    yield from scope.binding(variables).children(element)
            else:
                yield element, scope

    def _rounds(self, element):
        attributes = self.attributes(element)
        if element.tag == "repeat":
            return [{attributes.get("as", "k"): index} for index in range(int(float(attributes["n"])))]
        columns = [[cell.strip() for cell in text.split("|" if "|" in text else None)] for text in attributes.values()]
        if len(set(map(len, columns))) != 1:
            raise ValueError("the lists of an <each> must be equally long")
        return [{"k": index} | dict(zip(attributes, row)) for index, row in enumerate(zip(*columns))]
