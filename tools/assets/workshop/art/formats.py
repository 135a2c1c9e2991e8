"""Writes atlases, loose pictures and shape files."""

import math
import plistlib

from . import catalogue, coverage, packing, raster
from . import geometry as geo


def atlas_files(name, pictures):
    files = {}
    for art_set, set_units in catalogue.ART_SETS.items():
        folder = f"{art_set}/{catalogue.PRELOADED_ATLASES.get(name, catalogue.LOOSE_FOLDER)}"
        units = {each.name: min(set_units * each.soft, *each.box[2:]) for each in pictures}
        cuts = {each.name: raster.trimmed(each.svg, each.box, units[each.name]) for each in pictures}
        pages = []
        for index, (image, spots) in enumerate(packing.pack({key: cut.image for key, cut in cuts.items()}, set_units)):
            texture = f"{name}_page{index}.png"
            files[f"{folder}/{texture}"] = raster.png(image)
            on_page = (each for each in pictures if each.name in spots)
            frames = {
                f"{each.name}.png": _frame(each, cuts[each.name], spots[each.name], units[each.name])
                for each in on_page
            }
            pages.append({"texture": texture, "frames": frames})
        files[f"{folder}/{name}.plist"] = plistlib.dumps({"pages": pages})
    return files


def loose_files(picture):
    files = {}
    for art_set, units in catalogue.ART_SETS.items():
        size = [max(1, round(side / units)) for side in picture.box[2:]]
        image = raster.render(picture.svg, picture.box, size)
        files[f"{art_set}/{catalogue.LOOSE_FOLDER}/{picture.name}.png"] = raster.png(image)
    return files


def closeup_files(picture):
    """The picture again at more detail, for being seen up close: a level at each step of a square root of two, up to
    `closeup` times the detail of the large art set, each cut into tiles so that only what is on screen is loaded.
    Clear tiles are left out. Each tile has a border of its neighbours' pixels, so that filtering shows no seam.

    Where `near` names the parts that a camera comes close to, each with the detail it is seen at there, a level holds
    those of its parts that are seen at the level's detail, or at up to half of it; a level of less than twice the
    large art set's detail that is named by none holds the whole picture. Each level lists the boxes it covers, so
    that the game draws from it only what lies within one of them."""
    folder = f"{catalogue.CLOSEUP_FOLDER}/{picture.name}"
    base = min(picture.soft, *picture.box[2:]) if picture.atlas else 1
    files, levels = {}, []
    for step in range(1 + round(2 * math.log2(max(picture.closeup, 1)))):
        detail = 2 ** (step / 2)
        units = base / detail
        covered = _closeup_cover(picture, units, detail)
        spots = sorted({spot for box in covered for spot in _closeup_spots(box)})
        tiles = [each for each in (_closeup_tile(picture, units, spot) for spot in spots) if each]
        for index, (image, record) in enumerate(tiles):
            record["file"] = f"{step}_{index}.png"  # beside the list
            files[f"{folder}/{record['file']}"] = raster.png(image)
        records = [record for _, record in tiles]
        boxes = [dict(zip(("x", "y", "width", "height"), box)) for box in covered]
        levels.append({"detail": detail, "unitsPerPixel": units, "covers": boxes, "tiles": records})
    size = {"width": float(picture.box[2]), "height": float(picture.box[3])}
    files[f"{folder}/closeup.plist"] = plistlib.dumps(size | {"levels": levels})
    return files


def _closeup_cover(picture, units, detail):
    """The boxes of whole tiles, in pixels from the picture's upper left, that the level holds."""
    left, top, width, height = picture.box
    across, down = (math.ceil(side / units - 1e-6) for side in (width, height))
    named = [box for box in picture.closeup_boxes if box[4] <= detail * 1.001 < 2 * box[4]]
    if not named and (picture.closeup_boxes and detail >= 2 * 0.999):
        return []
    step = catalogue.CLOSEUP_TILE
    covered = []
    for near in named or [(left, top, width, height)]:
        x0 = max(0, math.floor((near[0] - left) / units / step)) * step
        y0 = max(0, math.floor((near[1] - top) / units / step)) * step
        x1 = min(across, math.ceil((near[0] + near[2] - left) / units / step) * step)
        y1 = min(down, math.ceil((near[1] + near[3] - top) / units / step) * step)
        if x0 < x1 and y0 < y1:
            covered.append((x0, y0, x1 - x0, y1 - y0))
    return covered


def _closeup_spots(box):
    x0, y0, width, height = box
    step = catalogue.CLOSEUP_TILE
    return [
        (x, y, min(step, x0 + width - x), min(step, y0 + height - y))
        for x in range(x0, x0 + width, step)
        for y in range(y0, y0 + height, step)
    ]


def _closeup_tile(picture, units, spot):
    x, y, width, height = spot
    left, top = picture.box[0] + (x - 1) * units, picture.box[1] + (y - 1) * units
    box = (left, top, (width + 2) * units, (height + 2) * units)
    image = raster.render(picture.svg, box, (width + 2, height + 2))
    alpha = image.getchannel("A")
    if not alpha.crop((1, 1, width + 1, height + 1)).getbbox():
        return None
    record = {"x": x, "y": y, "width": width, "height": height}
    # The border counts too, since filtering reads it.
    if alpha.getextrema()[0] == 255:
        record["opaque"] = True
    return image, record


def shape_files(name, bodies):
    entries = {
        body.name: {"anchorpoint": _point(body.anchor), "fixtures": [_fixture(each) for each in body.fixtures]}
        for body in bodies
    }
    return {f"{catalogue.SHAPE_FOLDER}/{name}.plist": plistlib.dumps({"bodies": entries})}


def _frame(picture, cut, spot, units):
    frame = {
        "x": spot[0],
        "y": spot[1],
        "width": cut.image.width,
        "height": cut.image.height,
        "left": float(cut.left * units),
        "top": float(cut.top * units),
        "sourceWidth": float(picture.box[2]),
        "sourceHeight": float(picture.box[3]),
        "unitsPerPixel": float(units),
    }
    # What the renderer can draw without blending.
    if opaque := coverage.opaque_box(cut.image):
        frame |= dict(zip(("opaqueX", "opaqueY", "opaqueWidth", "opaqueHeight"), opaque))
        frame["opaqueX"] += spot[0]
        frame["opaqueY"] += spot[1]
    return frame


def _point(p):
    return f"{{{geo.short(p.real, 4)},{geo.short(p.imag, 4)}}}"


def _fixture(fixture):
    entry = {"id": fixture.name, "density": 1.0, "friction": 0.0, "restitution": 0.0, "isSensor": True}
    corners = [p.conjugate() for p in fixture.points]
    if fixture.radius:
        circle = {"radius": round(float(fixture.radius), 2), "position": _point(corners[0])}
        return entry | {"fixture_type": "CIRCLE", "circle": circle}
    anticlockwise = corners if geo.area(corners) > 0 else corners[::-1]
    return entry | {"fixture_type": "POLYGON", "polygons": [[_point(p) for p in anticlockwise]]}
