"""Writes atlases, loose pictures and shape files."""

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
