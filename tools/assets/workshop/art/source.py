"""Reads one source file into the pictures, rigs and shape bodies that it describes."""

import re
from dataclasses import dataclass, field, replace
from xml.etree.ElementTree import Element, TreeBuilder
from xml.parsers import expat

from ..job import SourceError
from . import geometry as geo
from .drawing import Drawing, located, svg_of
from .figure import Fixture
from .scope import Scope

LANGUAGES = {"": "en", "_pe": "fa", "_ar": "ar"}
PALETTE = "art/common/palette.svg"
MOST_HIT_BOX_POINTS = 8

_DEFINITIONS = (
    "defs",
    "symbol",
    "figure",
    "include",
    "linearGradient",
    "radialGradient",
    "filter",
    "mask",
    "clipPath",
    "pattern",
)
_RIG_SETTINGS = ("name", "of", "scale", "detail", "skins", "body", "shapes", "folder")


@dataclass
class Picture:
    name: str
    svg: str
    box: tuple
    atlas: str  # "" for a loose file
    soft: float = 1
    fixtures: list = field(default_factory=list)
    series: str = ""
    closeup: float = 0  # the most detail it is shown with, in pixels per pixel of the large art set
    closeup_boxes: tuple = ()  # (x, y, width, height, detail): what is seen at that detail and up to twice it


@dataclass
class Rig:
    name: str
    skins: dict  # name -> Figure; the first is also the default
    scale: float
    detail: float
    folder: str


@dataclass
class Body:
    file: str
    name: str
    anchor: complex  # 0..1 from the lower left corner
    fixtures: list  # in the drawing's directions, from the anchor


@dataclass
class Source:
    pictures: list = field(default_factory=list)
    rigs: list = field(default_factory=list)
    bodies: list = field(default_factory=list)


def includes(path, content):
    """The files that a source draws on: the palette, and whatever it includes, however indirectly."""
    found, waiting = [], [path]
    while waiting:
        includer = waiting.pop()
        for name in re.findall(r'<include\s+src="([^"]*)"', includer.read_text(encoding="utf-8")):
            file = content / name
            if not file.is_file():
                raise SourceError(includer, f'includes "{name}", which is not in {content.name}/')
            if file not in found:
                found.append(file)
                waiting.append(file)
    return [content / PALETTE] + found[::-1]


def read(path, content, texts):
    """`texts` gives the text table, and is only called if something is lettered."""

    def words(key, language):
        if key not in texts():
            raise ValueError(f'the text table has no "{key}"')
        return texts()[key][list(LANGUAGES.values()).index(language or "en")]

    try:
        scope, library, root = Scope(), {}, _parse(path, "")
        for included in [_parse(file, f"{file.name} ") for file in includes(path, content)]:
            library |= _by_id(included)
            included.append(Element("end"))
            scope = list(scope.children(included))[-1][1]
        reader = _Reader(Drawing(library | _by_id(root), words))
        reader.read(root, scope)
        return reader.source
    except ValueError as error:
        raise SourceError(path, str(error)) from None


def _by_id(root):
    named = (element for element in root.iter() if element.tag not in ("part", "look", "hit", "mark"))
    return {element.get("id"): element for element in named if "id" in element.attrib}


class _PlacedElement(Element):
    place = ""


def _parse(path, label):
    builder, parser = TreeBuilder(element_factory=_PlacedElement), expat.ParserCreate()

    def start(tag, attributes):
        attributes = {name.removeprefix("xlink:"): value for name, value in attributes.items() if "xmlns" not in name}
        builder.start(tag, attributes).place = f"{label}line {parser.CurrentLineNumber}: "

    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, builder.end, builder.data
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(path, str(error)) from None
    return builder.close()


class _Reader:
    def __init__(self, drawing):
        self.drawing, self.source = drawing, Source()

    def read(self, root, scope):
        defaults = scope.attributes(root)
        readers = {"picture": self._picture, "rig": self._rig, "body": self._body}

        def read_one(element, inner):
            if element.tag not in readers:
                raise ValueError("belongs inside a <picture>, <figure>, <symbol> or <defs>")
            settings = defaults | inner.attributes(element)
            readers[element.tag](element, settings, inner.styled(settings))

        for element, inner in scope.styled(defaults).children(root):
            if element.tag not in _DEFINITIONS:
                located(element, lambda: read_one(element, inner))

    def _picture(self, element, settings, scope):
        if "box" in settings:
            box = tuple(geo.numbers(settings["box"], [4]))
        else:
            size = geo.numbers(settings["size"], [1, 2])
            box = (-size[0] / 2, -size[-1] / 2, size[0], size[-1])
        scope = scope.but(box=box, wraps="wrap" in settings or "tiles" in settings)
        frames = int(settings.get("frames", 1))
        for suffix, language in list(LANGUAGES.items())[: None if "lettered" in settings else 1]:
            for index in range(frames):
                variables = {"i": index, "t": index / frames, "u": index / max(frames - 1, 1), "language": language}
                inner = scope.binding(variables)
                items = self.drawing.inside(element, inner)
                picture = Picture(settings["name"] + suffix, self.drawing.finish(svg_of(items), inner), box, "")
                picture.atlas = "" if "loose" in settings else settings.get("atlas", "")
                picture.soft, picture.series = float(settings.get("soft", 1)), settings["name"]
                picture.fixtures = [item for item in items if isinstance(item, Fixture)]
                picture.closeup = float(settings.get("closeup", 0))
                picture.closeup_boxes = tuple(
                    tuple(geo.numbers(each, [5])) for each in settings.get("near", "").split("|") if each.strip()
                )
                if picture.soft != 1 and not picture.atlas:
                    raise ValueError("only an atlas frame can be soft")
                if "tiles" in settings:
                    self._add_tiles(picture, settings)
                    continue
                if "frames" in settings:
                    picture.name %= index + int(settings.get("first", 0))
                self.source.pictures.append(picture)
                if index == 0 and not suffix:
                    anchor = complex(-box[0] / box[2], 1 + box[1] / box[3])
                    self._add_bodies(settings, settings.get("body"), anchor, picture.fixtures)

    def _add_tiles(self, strip, settings):
        left, top, width, height = strip.box
        width /= int(settings["tiles"])
        for index in range(int(settings["tiles"])):
            corner = complex(left + index * width, top + height)
            fixtures = [each for each in strip.fixtures if 0 <= (each.points[0] - corner).real < width]
            name = strip.name % (index + int(settings.get("first", 1)))
            self.source.pictures.append(
                replace(strip, name=name, box=(corner.real, top, width, height), fixtures=fixtures)
            )
            from_corner = [replace(each, points=[p - corner for p in each.points]) for each in fixtures]
            from_corner = [replace(each, body=each.body and each.body % index) for each in from_corner]
            self._add_bodies(settings, settings["body"] % index if "body" in settings else None, 0j, from_corner)

    def _rig(self, element, settings, scope):
        variables = {name: settings[name] for name in element.attrib if name in settings and name not in _RIG_SETTINGS}
        skins = {}
        for skin in settings.get("skins", "default").split():
            figure = skins[skin] = self.drawing.figure(settings["of"], variables | {"skin": skin}, scope)
            for slot in figure.slots:
                slot.looks = {look: svg and self.drawing.finish(svg, scope) for look, svg in slot.looks.items()}
        first = next(iter(skins.values()))
        if any(
            [slot.name for slot in figure.slots] != [slot.name for slot in first.slots] for figure in skins.values()
        ):
            raise ValueError(
                'skins must share their layers: put what differs in a <part> of its own, with if="" inside'
            )
        scale, detail = float(settings.get("scale", 1)), float(settings.get("detail", 1))
        self.source.rigs.append(Rig(settings["name"], skins, scale, detail, settings.get("folder", "")))
        # A rig's body rides on a bone, so each fixture is measured from the pivot of the part that holds it.
        fixtures = [
            replace(each, points=[p - first.parts[each.part].pivot for p in each.points]) for each in first.fixtures
        ]
        self._add_bodies(settings, settings.get("body"), 0.5 + 0.5j, fixtures)

    def _body(self, element, settings, scope):
        fixtures = [item for item in self.drawing.inside(element, scope) if isinstance(item, Fixture)]
        self._add_bodies(settings, settings["name"], geo.point(settings.get("anchor", ".5 .5")), fixtures)

    def _add_bodies(self, settings, name, anchor, fixtures):
        """Writes bodies only for an element that names one, so that many pictures can pose one figure."""
        if not name:
            return
        for body in dict.fromkeys([name] + [each.body for each in fixtures if each.body]):
            own, counts = [], {}
            for fixture in (each for each in fixtures if (each.body or name) == body):
                _check_convex(fixture)
                counts[fixture.name] = counts.get(fixture.name, -1) + 1
                own.append(replace(fixture, name=fixture.name.replace("%d", str(counts[fixture.name]))))
            file, _, body = body.rpartition("/")
            self.source.bodies.append(Body(file or settings["shapes"], body, anchor, own))


def _check_convex(fixture):
    if fixture.radius:
        return
    corners = fixture.points
    if not 3 <= len(corners) <= MOST_HIT_BOX_POINTS:
        raise ValueError(f'hit box "{fixture.name}" has {len(corners)} points; it needs 3 to {MOST_HIT_BOX_POINTS}')
    area = geo.area(corners)
    sides = zip(corners, corners[1:] + corners[:1])
    if abs(area) < 1 or any(geo.cross(end - start, p - start) * area < -1e-6 for start, end in sides for p in corners):
        raise ValueError(f'hit box "{fixture.name}" is not convex')
