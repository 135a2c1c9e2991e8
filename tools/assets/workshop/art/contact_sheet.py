"""Lays pictures and posed rigs out on one labelled image, for an artist to judge."""

from dataclasses import dataclass

from PIL import Image, ImageDraw

from . import geometry as geo
from . import raster

_WIDTH, _GAP, _LABEL_HEIGHT = 1900, 8, 14
_SMALL_POSE = 300
_NEW_ROW = None


@dataclass
class Look:
    zoom: float
    largest: int
    poses: int
    background: str
    guides: bool


@dataclass
class _Cell:
    label: str
    image: Image.Image


def draw(sources, wanted, look):
    """The sheet, and a warning for each picture that seems to be cut off by its border."""
    cells, warnings = [], []
    for picture in (each for source in sources for each in source.pictures if wanted(each.name)):
        cell = _cell(picture.name, picture.svg, picture.box, look.zoom, look.largest)
        if _is_cut_off(cell.image):
            warnings.append(f"{picture.name} touches its border")
        if look.guides:
            _add_guides(cell.image, picture.box, picture.fixtures, [0j])
        cells.append(cell)
    for rig in (each for source in sources for each in source.rigs):
        cells += _rig_cells(rig, wanted, look)
    return _laid_out(cells, look.background), warnings


def _cell(label, svg, box, zoom, largest):
    zoom = min(zoom, largest / max(box[2:]))
    return _Cell(label, raster.render(svg, box, [max(1, round(side * zoom)) for side in box[2:]]))


def _is_cut_off(image):
    """Backdrops fill their border on purpose, so only one that is touched here and there counts."""
    alpha = image.getchannel("A")
    inner = alpha.crop((1, 1, max(alpha.width - 1, 1), max(alpha.height - 1, 1)))
    touched = sum(alpha.histogram()[128:]) - sum(inner.histogram()[128:])
    return 0 < touched < (alpha.width + alpha.height) / 4


def _bounds(svg, zoom):
    rough, step = raster.extent(svg), max(2, 2 / zoom)
    cut = raster.trimmed(svg, rough, step)
    return rough[0] + cut.left * step, rough[1] + cut.top * step, cut.image.width * step, cut.image.height * step


def _rig_cells(rig, wanted, look):
    cells, figure = [], next(iter(rig.skins.values()))
    for skin, each in rig.skins.items() if wanted(rig.name) else ():
        svg = each.draw({})
        box = _bounds(svg, look.zoom)
        cells.append(_cell(f"{rig.name} ({skin})", svg, box, look.zoom, look.largest))
        if look.guides:
            _add_guides(cells[-1].image, box, each.fixtures, [part.pivot for part in each.parts.values()])
    for name, animation in figure.animations.items():
        if not look.poses or not wanted(f"{rig.name}/{name}"):
            continue
        # Uneven steps, so that a movement which repeats is not caught in one phase every time.
        times = [index / (look.poses - 0.63) for index in range(look.poses)]
        drawings = [figure.draw(figure.pose([name], time)) for time in times]
        box = _bounds("".join(drawings), look.zoom)
        labels = [f"{name} {time * animation.seconds:.2f} s" for time in times]
        largest = min(look.largest, _SMALL_POSE * max(look.zoom, 1))
        cells += [_NEW_ROW, *(_cell(label, svg, box, look.zoom, largest) for label, svg in zip(labels, drawings))]
    return cells + [_NEW_ROW] * bool(look.poses)


def _add_guides(image, box, fixtures, pivots):
    pen, zoom = ImageDraw.Draw(image), image.width / box[2]

    def place(p):
        return (p.real - box[0]) * zoom, (p.imag - box[1]) * zoom

    pen.rectangle((0, 0, image.width - 1, image.height - 1), outline=(0, 0, 0, 50))
    for x, y in map(place, pivots):
        pen.line((x - 3, y, x + 3, y, x, y, x, y - 3, x, y + 3), fill="#0040ff")
    for fixture in fixtures:
        corners = fixture.points
        if fixture.radius:
            corners = geo.flatten(geo.ellipse(corners[0], fixture.radius, fixture.radius))[0]
        pen.line([place(p) for p in corners + corners[:1]], fill="#00ff40")
        if fixture.name != "hitBox":
            pen.text(place(corners[0]), fixture.name, fill="#00ff40")


def _laid_out(cells, background):
    placed, x, y, bottom, right = [], _GAP, _GAP, _GAP, _GAP
    for cell in cells:
        width = 0 if cell is _NEW_ROW else max(cell.image.width, 6 * len(cell.label))
        if cell is _NEW_ROW or x + width > _WIDTH:
            x, y = _GAP, bottom
        if cell is not _NEW_ROW:
            placed.append((cell, x, y))
            x += width + _GAP
            bottom, right = max(bottom, y + _LABEL_HEIGHT + cell.image.height + _GAP), max(right, x)
    sheet = Image.new("RGBA", (right, bottom), background)
    pen = ImageDraw.Draw(sheet)
    for cell, x, y in placed:
        pen.text((x, y), cell.label, fill="black" if sum(sheet.getpixel((0, 0))[:3]) > 300 else "white")
        sheet.alpha_composite(cell.image, (x, y + _LABEL_HEIGHT))
    return sheet.convert("RGB")
