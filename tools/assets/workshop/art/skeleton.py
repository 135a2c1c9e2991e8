"""Writes a rig as a skeleton file with its atlas and pages."""

import cmath
import json
import math

from . import catalogue, colors, packing, raster

_SAMPLES_PER_SECOND = 60
_LONGEST_TURN = 90  # Degrees between two keys.
_STEP_SECONDS = 0.001
_BLANK = "blank"


def rig_files(rig):
    figure = next(iter(rig.skins.values()))
    drawn = {slot.name for skin in rig.skins.values() for slot in skin.slots if any(slot.looks.values())}
    slots = [slot for slot in figure.slots if slot.name in drawn]
    regions = {}  # svg -> _Region
    skins = {"default": _skin(rig, figure, drawn, regions)}
    skins |= {name: _skin(rig, skin, drawn, regions) for name, skin in rig.skins.items()}
    skeleton = {
        "bones": [_bone(figure, part, rig.scale) for part in figure.parts.values()],
        "slots": [_slot(figure, slot) for slot in slots],
        "skins": skins,
        "events": {name: {} for animation in figure.animations.values() for _, name in animation.events},
        "animations": {name: _animation(figure, slots, each, rig.scale) for name, each in figure.animations.items()},
    }
    files = {}
    for art_set, units in catalogue.ART_SETS.items():
        base = f"{art_set}/{rig.folder or catalogue.RIG_FOLDER}"
        files[f"{base}/{rig.name}.json"] = json.dumps(skeleton, separators=(",", ":"))
        images, text = {region.name: region.image(units) for region in regions.values()}, ""
        for index, (page, spots) in enumerate(packing.pack(images, units)):
            texture = f"{rig.name}_page{index}.png"
            files[f"{base}/{texture}"] = raster.png(page)
            text += f"\n{texture}\nsize: {page.width},{page.height}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
            for name, (x, y) in spots.items():
                size = "{}, {}".format(*images[name].size)
                text += f"{name}\n  rotate: false\n  xy: {x}, {y}\n  size: {size}\n  orig: {size}\n  offset: 0, 0\n  index: -1\n"
        files[f"{base}/{rig.name}.atlas"] = text
    return files


class _Region:
    """One attachment's picture. Its box is a whole number of pixels in both art sets."""

    def __init__(self, name, svg, detail):
        self.name, self.svg, self.detail = name, svg, detail
        step = max(catalogue.ART_SETS.values()) / detail
        rough = raster.extent(svg) if svg else (0, 0, step, step)
        cut = raster.trimmed(svg, rough, step)
        self.box = (
            rough[0] + cut.left * step,
            rough[1] + cut.top * step,
            cut.image.width * step,
            cut.image.height * step,
        )

    def image(self, units):
        return raster.render(self.svg, self.box, [round(side * self.detail / units) for side in self.box[2:]])


def _in_bone(figure, name, vector, scale):
    """A vector of the drawing (y down) in the resting axes of a bone (y up)."""
    p = vector.conjugate() * scale * cmath.rect(1, -math.radians(figure.rest_angle(name)))
    return {"x": round(p.real, 3) + 0, "y": round(p.imag, 3) + 0}


def _bone(figure, part, scale):
    if not part.parent:
        return {"name": part.name}
    place = _in_bone(figure, part.parent, part.pivot - figure.parts[part.parent].pivot, scale)
    return {"name": part.name, "parent": part.parent, **place, "rotation": part.angle}


def _attachment_name(slot, look):
    return None if look is None else look or slot.name


def _color_text(color):
    return colors.to_hex(color)[1:] + f"{round(min(max(color[3], 0), 1) * 255):02x}"


def _slot(figure, slot):
    entry = {"name": slot.name, "bone": slot.part, "color": _color_text(figure.color(slot, {}))}
    if shown := _attachment_name(slot, figure.look(slot, {})):
        entry["attachment"] = shown
    return entry | {"blend": figure.parts[slot.part].blend}


def _skin(rig, figure, drawn, regions):
    skin = {}
    for slot in (slot for slot in figure.slots if slot.name in drawn):
        part = figure.parts[slot.part]
        for look, svg in slot.looks.items():
            if svg not in regions:
                regions[svg] = _Region(f"{slot.name if svg else _BLANK}_{len(regions)}", svg, rig.detail * part.detail)
            left, top, width, height = regions[svg].box
            skin.setdefault(slot.name, {})[_attachment_name(slot, look)] = {
                "path": regions[svg].name,
                **_in_bone(figure, slot.part, complex(left + width / 2, top + height / 2) - part.pivot, rig.scale),
                "rotation": -figure.rest_angle(slot.part),
                "width": round(width * rig.scale, 3),
                "height": round(height * rig.scale, 3),
            }
    return skin


def _animation(figure, slots, animation, scale):
    def keys(parts, channels, values, tolerance, longest=math.inf):
        tracks = [track for (part, channel), track in animation.tracks.items() if part in parts and channel in channels]
        samples = [(time, values(pose)) for time, pose in _poses(animation, tracks, parts, channels)]
        return _thinned(samples, tolerance, longest)

    bones, slot_keys = {}, {}
    for name, part in figure.parts.items():
        turns = keys([name], ["rotate"], lambda pose: [-pose[name, "rotate"]], 0.15, _LONGEST_TURN)
        moves = keys(
            [name],
            ["x", "y"],
            lambda pose: list(_in_bone(figure, part.parent, figure.offset(name, pose), scale).values()),
            0.1 * scale,
        )
        stretches = keys([name], ["scale", "sx", "sy", "squash"], lambda pose: figure.stretch(name, pose), 0.002)
        bones[name] = {
            "rotate": _keyed(turns, "angle"),
            "translate": _keyed(moves, "x", "y"),
            "scale": _keyed(stretches, "x", "y"),
        }
    for slot in slots:
        tints = keys(figure.lineage(slot.part), ["alpha", "tint"], lambda pose: figure.color(slot, pose), 0.01)
        slot_keys[slot.name] = {
            "color": [{"time": time, "color": _color_text(color)} for time, color in tints],
            "attachment": _attachment_keys(figure, slot, animation),
        }
    timelines = {"bones": _without_empties(bones), "slots": _without_empties(slot_keys)}
    if not timelines["bones"] and not any("color" in each for each in timelines["slots"].values()):
        # An animation lasts until its last key, so one that moves nothing still needs a key at its end.
        timelines["bones"] = {"root": {"translate": _keyed([(0, (0, 0)), (animation.seconds, (0, 0))], "x", "y")}}
    events = [{"time": round(time * animation.seconds, 4), "name": name} for time, name in sorted(animation.events)]
    return timelines | ({"events": events} if events else {})


def _poses(animation, tracks, parts, channels):
    """(seconds, pose) at every key of the tracks, just before it, and at a steady rate in between."""
    if not tracks:
        return []
    count = math.ceil(animation.seconds * _SAMPLES_PER_SECOND)
    times = {index / count for index in range(count + 1)}
    for track in tracks:
        times |= {max(0, time - lead / animation.seconds) for time in track.key_times() for lead in (0, _STEP_SECONDS)}
    wanted = {key: track for key, track in animation.tracks.items() if key[0] in parts and key[1] in channels}
    moments = {round(time * animation.seconds, 4): time for time in sorted(times)}
    return [(seconds, {key: track.at(time) for key, track in wanted.items()}) for seconds, time in moments.items()]


def _thinned(samples, tolerance, longest):
    """The fewest samples between which straight lines stay within `tolerance` of all the rest."""
    if len(samples) < 3:
        return samples
    (start, first), (end, last) = samples[0], samples[-1]

    def miss(index):
        time, values = samples[index]
        return max(abs(a - b) for a, b in zip(values, colors.mix(first, last, (time - start) / (end - start))))

    split = max(range(1, len(samples) - 1), key=miss)
    if miss(split) <= tolerance:
        if abs(last[0] - first[0]) <= longest:
            return [samples[0], samples[-1]]
        split = len(samples) // 2
    return _thinned(samples[: split + 1], tolerance, longest)[:-1] + _thinned(samples[split:], tolerance, longest)


def _keyed(samples, *names):
    return [
        {"time": time} | {name: round(value, 3) + 0 for name, value in zip(names, values)} for time, values in samples
    ]


def _attachment_keys(figure, slot, animation):
    watched = [(name, "show") for name in figure.lineage(slot.part)] + [(slot.part, "look")] * ("" not in slot.looks)
    times = {time for key in watched if key in animation.tracks for time in [0, *animation.tracks[key].key_times()]}
    return [
        {
            "time": round(time * animation.seconds, 4),
            "name": _attachment_name(slot, figure.look(slot, animation.pose(time))),
        }
        for time in sorted(times)
    ]


def _without_empties(owners):
    filled = {owner: {kind: keys for kind, keys in timelines.items() if keys} for owner, timelines in owners.items()}
    return {owner: timelines for owner, timelines in filled.items() if timelines}
