"""Expands the elements of a source into plain SVG, noting the parts, animations and fixtures among them."""

import itertools
import math
import random
import re
from dataclasses import dataclass, replace
from xml.etree.ElementTree import Element
from xml.sax.saxutils import quoteattr

from . import cel, lettering, outlines
from . import geometry as geo
from .figure import Art, Figure, Fixture, Part
from .geometry import short
from .motion import Animation

PLACEMENT = ("transform", "at", "rot", "scale", "about")
_GROUP_EFFECTS = ("opacity", "blur", "filter", "mask", "clip-path", "style", "wrap")
_PAINTS = ("fill", "stroke", "stop-color", "flood-color")
_PLAIN_SVG = re.compile(r"(linear|radial)Gradient|stop|clipPath|mask|pattern|filter|fe[A-Z]\w+")
_MARKER_RADIUS = 4


class LocatedError(ValueError):
    """An error that already says which line it is on."""


@dataclass
class _AnimationText:
    attributes: dict
    text: str
    palette: object


def located(element, action):
    try:
        return action()
    except LocatedError:
        raise
    except (ValueError, KeyError, IndexError, TypeError, ZeroDivisionError) as error:
        reason = f"needs {error}" if isinstance(error, KeyError) else error
        raise LocatedError(f"{getattr(element, 'place', '')}<{element.tag}>: {reason}") from None


def svg_of(items):
    return "".join(item.svg for item in items if isinstance(item, Art))


class Drawing:
    """Draws with the elements that one source file defines or includes, by id."""

    def __init__(self, library, words):
        self.library, self.words = library, words

    def inside(self, parent, scope):
        return [item for element, inner in scope.children(parent) for item in self.element(element, inner)]

    def element(self, element, scope):
        return located(element, lambda: self._placed(element, scope.attributes(element), scope))

    def figure(self, name, variables, scope):
        template = self._find(name)
        scope = scope.but(matrix=geo.IDENTITY, part="root", look="", box=(0, 0, 0, 0), wraps=False)
        scope = self._entering(template, variables, scope)
        items = self.inside(template, scope)
        animations = {}
        for item in (item for item in items if isinstance(item, _AnimationText)):
            bases = [animations[base] for base in item.attributes.get("like", "").split()]
            animation = Animation(float(item.attributes.get("time", bases[0].seconds if bases else 1)))
            animation.tracks = {key: track for base in bases for key, track in base.tracks.items()}
            animation.read(item.text, item.palette)
            animations[item.attributes["name"]] = animation
        return Figure.assemble(items, animations)

    def finish(self, svg, scope):
        """Adds the gradients, filters and masks that `svg` refers to."""
        while missing := sorted(set(re.findall(r"url\(#([^_][^)]*)\)", svg)) - set(re.findall(r' id="([^"]*)"', svg))):
            elements = [self._find(name) for name in missing]
            svg = "".join(self._plain(element, scope.attributes(element), scope) for element in elements) + svg
        return f'<g stroke-linejoin="round" stroke-linecap="round">{svg}</g>'

    def _find(self, name):
        if name.lstrip("#") not in self.library:
            raise ValueError(f'nothing has the id "{name.lstrip("#")}"')
        return self.library[name.lstrip("#")]

    @staticmethod
    def _entering(template, variables, scope):
        """The scope inside a symbol or figure: its attributes are defaults for the caller's variables."""
        defaults = scope.binding(variables).attributes(template)
        defaults.pop("id")
        return scope.styled(defaults).binding(defaults | variables)

    def _placed(self, element, attributes, scope):
        if element.tag in ("defs", "symbol", "figure") or _PLAIN_SVG.fullmatch(element.tag):
            return []
        matrix = _placement(attributes)
        scope = scope.styled(attributes).but(matrix=geo.multiply(scope.matrix, matrix))
        effects = {name: attributes.pop(name) for name in _GROUP_EFFECTS if name in attributes}
        if "opacity" in effects and _is_single_coat(element, attributes):
            attributes["opacity"] = effects.pop("opacity")
        draw = self._shape if element.tag in outlines.SHAPES else getattr(self, f"_draw_{element.tag}", None)
        if not draw:
            raise ValueError("is no element of the art format (words are drawn with <letter>)")
        items, prefix = draw(element, attributes, scope), ""
        wraps = effects.pop("wrap", None)
        if "blur" in effects:
            amount = effects.pop("blur")
            effects["filter"] = f"url(#_blur{amount})"
            prefix = (
                f'<filter id="_blur{amount}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">'
                f'<feGaussianBlur stdDeviation="{amount}"/></filter>'
            )
        if matrix != geo.IDENTITY:
            effects["transform"] = geo.matrix_text(matrix)
        items = _enclose(items, f"{prefix}<g{_written(effects)}>") if effects else items
        return _wrapped(items, scope, (-1, 1)) if wraps else items

    def _painted(self, attributes, scope):
        """Attributes as SVG text with their colour words resolved, and the gradients that those need."""
        paints = {name: scope.palette.paint(attributes[name]) for name in _PAINTS if name in attributes}
        resolved = attributes | {name: paint for name, (paint, _) in paints.items()}
        return _written(resolved), "".join(definition for _, definition in paints.values())

    def _plain(self, element, attributes, scope):
        written, definitions = self._painted(attributes, scope)
        if element.tag == "clipPath":
            shapes = [(child.tag, inner.attributes(child)) for child, inner in scope.children(element)]
            body = "".join(
                f'<path d="{outlines.SHAPES[tag](each, 0)}" transform="{geo.matrix_text(_placement(each))}"/>'
                for tag, each in shapes
            )
        elif element.tag in ("mask", "pattern"):
            body = svg_of(self.inside(element, scope))
        else:
            body = "".join(
                self._plain(child, inner.attributes(child), inner) for child, inner in scope.children(element)
            )
        return f"{definitions}<{element.tag}{written}>{body}</{element.tag}>"

    def _shape(self, element, attributes, scope):
        if element.tag == "ridge":
            attributes.setdefault("floor", short(scope.box[1] + scope.box[3] * 2))
        path = outlines.SHAPES[element.tag](attributes, scope.box[2])
        rest = {name: value for name, value in attributes.items() if name not in outlines.GEOMETRY_ATTRIBUTES | {"id"}}
        if "brush" in rest:
            widths = geo.numbers(rest.pop("brush"))
            widths = widths if len(widths) > 1 else [widths[0] * 0.25, widths[0], widths[0] * 0.25]
            path = "".join(geo.ribbon(line, widths) for line in geo.flatten(path))
            rest.setdefault("fill", scope.ink_color)
        if "opacity" in rest:
            rest["fill-opacity"] = rest["stroke-opacity"] = rest.pop("opacity")
        if "line" in rest:
            rest = {"fill": "none", "stroke": scope.ink_color, "stroke-width": rest.pop("line")} | rest
        shaded, outlined = "cel" in rest, "cel" in rest or "flat" in rest
        if outlined:
            rest["fill"] = rest.pop("cel" if shaded else "flat")
        ink = scope.palette.paint(scope.ink_color)[0]
        if scope.silhouette:
            return [Art(cel.silhouette(path, scope.silhouette * 2, ink), scope.part, scope.look)] if outlined else []

        written, svg = self._painted(rest, scope)
        svg += f'<path d="{path}"{written}/>'
        away = geo.local_direction(scope.matrix, cel.TOWARDS_SHADOW)
        items = self.inside(element, scope)
        within = svg_of(items)
        if shaded and element.tag == "ridge":
            within += cel.sunlit_rim(path, scope.palette.color(rest["fill"]), scope.gloss)
        elif shaded:
            color = scope.palette.color(rest["fill"])
            is_even = not within and "url(" not in written and color[3] == 1
            within += cel.shading(path, color, is_even, away, scope.shade, scope.gloss, scope.ink_width)
        if within:
            svg = cel.clipped(path, svg + within)
        if outlined:
            svg = cel.inked(path, svg, scope.ink_width, ink, away)
        return [Art(svg, scope.part, scope.look)] + [item for item in items if isinstance(item, Fixture)]

    def _draw_g(self, element, attributes, scope):
        attributes.pop("id", None)
        if "outline" in attributes:
            width = float(attributes.pop("outline"))
            behind = [item for item in self.inside(element, scope.but(silhouette=width)) if isinstance(item, Art)]
            items = behind + self.inside(element, scope.but(ink_width=0))
        else:
            items = self.inside(element, scope)
        written, definitions = self._painted(attributes, scope)
        return _enclose(items, f"{definitions}<g{written}>") if written else items

    def _draw_use(self, _element, attributes, scope):
        template = self._find(attributes.pop("href"))
        if template.tag in ("symbol", "figure"):
            return self.inside(template, self._entering(template, attributes, scope))
        inherited = scope.attributes(template)
        if attributes.keys() & {"cel", "flat", "fill", "line"}:
            inherited = {name: value for name, value in inherited.items() if name not in ("cel", "flat", "fill")}
        return self._placed(template, inherited | attributes, scope)

    def _draw_scatter(self, element, attributes, scope):
        chance, count = random.Random(attributes.get("seed", "0")), int(attributes["n"])
        shares = [(index + chance.uniform(0.1, 0.9)) / count for index in range(count)]
        if "on" in attributes:
            line = self._scatter_line(attributes["on"], scope)
            sink = float(attributes.get("sink", 0))
            spots = [line[int(share * len(line))] + 1j * chance.uniform(0, sink) for share in shares]
        else:
            x, y, width, height = geo.numbers(attributes["in"], [4]) if "in" in attributes else scope.box
            spots = [complex(x + width * share, y + height * chance.random()) for share in shares]
        sizes, turn = geo.numbers(attributes.get("size", 1), [1, 2]), float(attributes.get("turn", 0))
        items, copy = [], Element("g")
        copy.extend(element)
        for index, spot in enumerate(sorted(spots, key=lambda p: p.imag)):
            size = chance.uniform(sizes[0], sizes[-1])
            side = chance.choice((1, -1)) if "flip" in attributes else 1
            placement = {"at": geo.xy(spot), "rot": chance.uniform(-turn, turn), "scale": f"{size * side} {size}"}
            placed = self._placed(copy, placement, scope.binding({"k": index}))
            nearer_edge = 1 if spot.real < scope.box[0] + scope.box[2] / 2 else -1
            items += _wrapped(placed, scope, [nearer_edge]) if scope.wraps else placed
        return items

    def _scatter_line(self, name, scope):
        guide = self._find(name)
        attributes, (left, _, width, _) = scope.attributes(guide), scope.box
        if guide.tag != "ridge":
            return geo.resample(geo.flatten(outlines.SHAPES[guide.tag](attributes, width))[0], 1000)
        line = geo.resample(geo.flatten(outlines.skyline(attributes, width))[0], 3000)
        return [p for p in line if left <= p.real < left + width]

    def _draw_letter(self, _element, attributes, scope):
        text = (
            attributes["text"]
            if "text" in attributes
            else self.words(attributes["key"], scope.variables.get("language"))
        )
        size = float(attributes.get("size", 60))
        path = lettering.outline(
            text, size, float(attributes.get("width", math.inf)), attributes.get("align", "middle")
        )
        written, definitions = self._painted({"fill": attributes.get("fill", "white")}, scope)
        edge = (
            cel.silhouette(path, scope.ink_width * 2, scope.palette.paint(scope.ink_color)[0])
            if scope.ink_width
            else ""
        )
        drop = f'<g transform="translate(0 {attributes.get("drop", short(scope.ink_width * 0.6))})">{edge}</g>'
        return [Art(f'{definitions}{drop}{edge}<path d="{path}"{written}/>', scope.part, scope.look)]

    def _draw_part(self, element, attributes, scope):
        pivot = geo.apply(scope.matrix, geo.point(attributes.get("pivot", "0 0")))
        part = Part(attributes["id"], attributes.get("parent", scope.part), pivot, float(attributes.get("angle", 0)))
        part.hidden, part.blend = "hidden" in attributes, attributes.get("blend", "normal")
        part.alpha, part.detail = float(attributes.get("alpha", 1)), float(attributes.get("detail", 1))
        # The empty pieces keep the layers the same in every skin, whichever of them a skin leaves blank.
        return [
            part,
            Art("", part.name),
            *self.inside(element, scope.but(part=part.name, look="")),
            Art("", scope.part),
        ]

    def _draw_look(self, element, attributes, scope):
        return [Art("", scope.part, attributes["id"]), *self.inside(element, scope.but(look=attributes["id"]))]

    def _draw_anim(self, element, attributes, scope):
        return [_AnimationText(attributes, scope.fill_in(element.text or ""), scope.palette)]

    def _draw_pose(self, _element, attributes, scope):
        name, animations = attributes.pop("of"), attributes.pop("anim", "").split()
        time = float(attributes.pop("t", scope.variables.get("t", 0)))
        only, without = (set(attributes.pop(key, "").split()) for key in ("only", "without"))
        origin = attributes.pop("origin", "root")
        figure = self.figure(name, attributes, scope)
        if unknown := (only | without | {origin}) - figure.parts.keys():
            raise ValueError(f'"{name}" has no part "{min(unknown)}"')

        def keeps(part):
            lineage = set(figure.lineage(part))
            return bool(not only or only & lineage) and not without & lineage

        shift = geo.translation(-figure.parts[origin].pivot)
        svg = f'<g transform="{geo.matrix_text(shift)}">{figure.draw(figure.pose(animations, time), keeps)}</g>'
        fixtures = [_moved(each, geo.multiply(scope.matrix, shift)) for each in figure.fixtures if keeps(each.part)]
        return [Art(svg, scope.part, scope.look), *(replace(each, part=scope.part) for each in fixtures)]

    def _draw_hit(self, _element, attributes, scope):
        corners, radius = (geo.points(attributes["p"])[0], 0) if "p" in attributes else ([0j], float(attributes["r"]))
        fixture = Fixture(attributes.get("id", "hitBox"), corners, radius, scope.part, attributes.get("body", ""))
        return [_moved(fixture, scope.matrix)]

    def _draw_mark(self, _element, attributes, scope):
        spot = geo.apply(scope.matrix, 0j)
        return [Fixture(attributes["id"], [spot], _MARKER_RADIUS, scope.part, attributes.get("body", ""))]


def _placement(attributes):
    """The matrix of an element's placement attributes, which are taken out of `attributes`."""
    transform, at, rot, scale, centre = (attributes.pop(name, None) for name in PLACEMENT)
    if transform is at is rot is scale is None:
        return geo.IDENTITY
    turn = geo.multiply(geo.rotation(float(rot or 0)), geo.scaling(*geo.numbers(scale or 1, [1, 2])))
    shift = geo.translation(geo.point(at or "0 0"))
    return geo.multiply(geo.parse_transform(transform or ""), shift, geo.about(geo.point(centre or "0 0"), turn))


def _is_single_coat(element, attributes):
    """Whether an element paints each pixel once, and so can fade without the cost of a layer of its own."""
    return element.tag in outlines.SHAPES and not len(element) and not attributes.keys() & {"cel", "flat", "stroke"}


def _moved(fixture, matrix):
    scale = math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))
    return replace(fixture, points=[geo.apply(matrix, p) for p in fixture.points], radius=fixture.radius * scale)


def _written(attributes):
    return "".join(f" {name}={quoteattr(value)}" for name, value in attributes.items())


def _enclose(items, opening):
    """Puts each run of art that belongs together inside a group."""
    result = [item for item in items if not isinstance(item, Art)]
    pieces = (item for item in items if isinstance(item, Art))
    for (part, look), run in itertools.groupby(pieces, lambda art: (art.part, art.look)):
        svg = svg_of(run)
        result.append(Art(svg and f"{opening}{svg}</g>", part, look))
    return result


def _wrapped(items, scope, sides):
    """The items, and their art again one picture's width to each of the sides."""
    art = [item for item in items if isinstance(item, Art)]
    return items + [
        copy for side in sides for copy in _enclose(art, f'<g transform="translate({side * scope.box[2]})">')
    ]
