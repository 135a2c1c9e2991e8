"""The path data of every element that is a shape: SVG's own and the shorthand ones."""

import cmath
import math

from . import geometry as geo

GEOMETRY_ATTRIBUTES = {"d", "p", "points", "x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "box"}
GEOMETRY_ATTRIBUTES |= {"x1", "y1", "x2", "y2", "n", "inner", "bulge", "floor"}


def _number(attributes, *names):
    return float(next((attributes[name] for name in names if name in attributes), 0))


def _ellipse(attributes, _period):
    radii = geo.numbers(attributes["r"], [1, 2]) if "r" in attributes else [float(attributes[r]) for r in ("rx", "ry")]
    return geo.ellipse(complex(_number(attributes, "cx"), _number(attributes, "cy")), abs(radii[0]), abs(radii[-1]))


def _rectangle(attributes, _period):
    sides = [_number(attributes, name) for name in ("x", "y", "width", "height")]
    box = geo.numbers(attributes["box"], [4]) if "box" in attributes else sides
    return geo.rectangle(*box, _number(attributes, "r", "rx"))


def _line(attributes, _period):
    return geo.polyline([complex(_number(attributes, f"x{k}"), _number(attributes, f"y{k}")) for k in "12"], False)


def _knots(attributes):
    return geo.points(attributes["points"] if "points" in attributes else attributes["p"])


def _star(attributes, _period):
    count, radius, inner = int(attributes.get("n", 5)), float(attributes["r"]), float(attributes.get("inner", 0.5))
    return geo.polyline([cmath.rect(radius * inner ** (k % 2), math.pi * (k / count - 0.5)) for k in range(2 * count)])


def skyline(attributes, period):
    """A ridge's top edge over three periods, so that its ends lie far outside the picture."""
    knots, corners = _knots(attributes)
    if knots[-1].real - knots[0].real >= period:
        knots, corners = knots[:-1], corners[:-1]
    return geo.spline([p + k * period for k in (-1, 0, 1) for p in knots], corners * 3, False)


def _ridge(attributes, period):
    top = skyline(attributes, period)
    return f"{top}V{attributes['floor']}H{geo.numbers(top)[0]}z"


SHAPES = {
    "path": lambda attributes, _: attributes["d"],
    "circle": _ellipse,
    "ellipse": _ellipse,
    "rect": _rectangle,
    "line": _line,
    "polygon": lambda attributes, _: geo.polyline(_knots(attributes)[0]),
    "polyline": lambda attributes, _: geo.polyline(_knots(attributes)[0], False),
    "blob": lambda attributes, _: geo.spline(*_knots(attributes), True),
    "curve": lambda attributes, _: geo.spline(*_knots(attributes), False),
    "puff": lambda attributes, _: geo.scallops(*_knots(attributes), float(attributes.get("bulge", 0.85))),
    "star": _star,
    "ridge": _ridge,
}
