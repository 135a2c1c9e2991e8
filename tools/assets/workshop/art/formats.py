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
    Clear tiles are left out. Each tile has a border of its neighbours' pixels, so that filtering shows no seam."""
    folder = f"{catalogue.CLOSEUP_FOLDER}/{picture.name}"
    base = min(picture.soft, *picture.box[2:]) if picture.atlas else 1
    files, levels = {}, []
    for step in range(1 + round(2 * math.log2(max(picture.closeup, 1)))):
        detail = 2 ** (step / 2)
        units = base / detail
        tiles = [_closeup_tile(picture, units, spot) for spot in _closeup_spots(picture, units)]
        tiles = [each for each in tiles if each]
        for index, (image, record) in enumerate(tiles):
            record["file"] = f"{step}_{index}.png"  # beside the list
            files[f"{folder}/{record['file']}"] = raster.png(image)
        levels.append({"detail": detail, "unitsPerPixel": units, "tiles": [record for _, record in tiles]})
    size = {"width": float(picture.box[2]), "height": float(picture.box[3])}
    files[f"{folder}/closeup.plist"] = plistlib.dumps(size | {"levels": levels})
    return files


def _closeup_spots(picture, units):
    """The corners, in pixels from the picture's upper left, of the tiles that show its parts seen up close."""
    left, top, width, height = picture.box
    across, down = (math.ceil(side / units - 1e-6) for side in (width, height))
    step = catalogue.CLOSEUP_TILE
    spots = set()
    for near in picture.closeup_boxes or [picture.box]:
        columns = range(
            max(0, math.floor((near[0] - left) / units / step)),
            min(math.ceil(across / step), math.ceil((near[0] + near[2] - left) / units / step)),
        )
        rows = range(
            max(0, math.floor((near[1] - top) / units / step)),
            min(math.ceil(down / step), math.ceil((near[1] + near[3] - top) / units / step)),
        )
        spots |= {(x * step, y * step) for x in columns for y in rows}
    return sorted((x, y, min(step, across - x), min(step, down - y)) for x, y in spots)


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
