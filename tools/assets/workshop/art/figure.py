"""A creature as parts with pivots, which poses alike for frame cycles, rigs and contact sheets."""

import itertools
from dataclasses import dataclass, field

from . import geometry as geo
from .geometry import short

ROOT = "root"
WHITE = (1.0, 1.0, 1.0, 1.0)


@dataclass
class Art:
    """Finished SVG, and the part and look that it belongs to."""

    svg: str
    part: str = ROOT
    look: str = ""


@dataclass
class Part:
    name: str
    parent: str | None
    pivot: complex = 0j
    angle: float = 0  # The bone's own rotation at rest, anticlockwise, for bones that the game turns.
    hidden: bool = False
    alpha: float = 1
    blend: str = "normal"
    detail: float = 1


@dataclass
class Fixture:
    """A hit box or a marker: a circle at its one point if it has a radius, else a polygon."""

    name: str
    points: list
    radius: float = 0
    part: str = ROOT
    body: str = ""


@dataclass
class Slot:
    """One layer of a part. It has the single look "" unless the part can change its look here."""

    name: str
    part: str
    looks: dict


@dataclass
class Figure:
    parts: dict = field(default_factory=dict)  # Parents come first.
    slots: list = field(default_factory=list)  # Back to front.
    fixtures: list = field(default_factory=list)
    animations: dict = field(default_factory=dict)

    @classmethod
    def assemble(cls, items, animations):
        figure = cls(fixtures=[item for item in items if isinstance(item, Fixture)], animations=animations)
        figure._add_parts([Part(ROOT, None)] + [item for item in items if isinstance(item, Part)])
        layers = dict.fromkeys(figure.parts, 0)
        pieces = (item for item in items if isinstance(item, Art))
        for (part, _), run in itertools.groupby(pieces, lambda art: (art.part, bool(art.look))):
            layers[part] += 1
            slot = Slot(part if layers[part] == 1 else f"{part}.{layers[part]}", part, {})
            for art in run:
                slot.looks[art.look] = slot.looks.get(art.look, "") + art.svg
            figure.slots.append(slot)
        figure._check_animations()
        return figure

    def lineage(self, name):
        """A part and its ancestors, the root last."""
        return [name] + self.lineage(self.parts[name].parent) if name else []

    def rest_angle(self, name):
        return sum(self.parts[each].angle for each in self.lineage(name))

    def pose(self, names, time):
        """The channel values of the named animations, later ones over earlier ones."""
        for name in names:
            if name not in self.animations:
                raise ValueError(f'there is no animation "{name}"')
        return {key: value for name in names for key, value in self.animations[name].pose(time).items()}

    @staticmethod
    def offset(name, pose):
        return complex(pose.get((name, "x"), 0), pose.get((name, "y"), 0))

    @staticmethod
    def stretch(name, pose):
        scale, sx, sy, squash = (pose.get((name, channel), 1) for channel in ("scale", "sx", "sy", "squash"))
        return scale * sx * squash, scale * sy / squash

    def matrix(self, name, pose):
        if name is None:
            return geo.IDENTITY
        part, axes = self.parts[name], self.rest_angle(name)
        turn = geo.rotation(pose.get((name, "rotate"), 0) - axes)
        own = geo.about(part.pivot, turn, geo.scaling(*self.stretch(name, pose)), geo.rotation(axes))
        return geo.multiply(self.matrix(part.parent, pose), geo.translation(self.offset(name, pose)), own)

    def color(self, slot, pose):
        color = WHITE
        for name in self.lineage(slot.part):
            tint = (*pose.get((name, "tint"), WHITE)[:3], pose.get((name, "alpha"), self.parts[name].alpha))
            color = tuple(a * b for a, b in zip(color, tint))
        return color

    def look(self, slot, pose):
        """The look that a slot shows, or None."""
        if not all(pose.get((name, "show"), not self.parts[name].hidden) for name in self.lineage(slot.part)):
            return None
        return "" if "" in slot.looks else pose.get((slot.part, "look"), next(iter(slot.looks)))

    def draw(self, pose, keeps=lambda part: True):
        layers = []
        for slot in self.slots:
            svg, (red, green, blue, alpha) = slot.looks.get(self.look(slot, pose)), self.color(slot, pose)
            if not svg or alpha <= 0 or not keeps(slot.part):
                continue
            if (red, green, blue) != WHITE[:3]:
                name = f"_tint{red:.2f}{green:.2f}{blue:.2f}"
                values = f"{red:.2f} 0 0 0 0 0 {green:.2f} 0 0 0 0 0 {blue:.2f} 0 0 0 0 0 1 0"
                svg = (
                    f'<filter id="{name}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">'
                    f'<feColorMatrix values="{values}"/></filter><g filter="url(#{name})">{svg}</g>'
                )
            opacity = f' opacity="{short(alpha)}"' if alpha < 1 else ""
            layers.append(f'<g transform="{geo.matrix_text(self.matrix(slot.part, pose))}"{opacity}>{svg}</g>')
        return "".join(layers)

    def _add_parts(self, waiting):
        while waiting:
            part = next((each for each in waiting if each.parent is None or each.parent in self.parts), None)
            if not part:
                raise ValueError(f'part "{waiting[0].name}" has no parent "{waiting[0].parent}"')
            if part.name in self.parts:
                raise ValueError(f'two parts are called "{part.name}"')
            self.parts[part.name] = part
            waiting.remove(part)

    def _check_animations(self):
        for name, animation in self.animations.items():
            for (part, channel), track in animation.tracks.items():
                if part not in self.parts:
                    raise ValueError(f'animation "{name}" moves "{part}", which is no part')
                looks = {look for slot in self.slots if slot.part == part for look in slot.looks}
                if channel == "look" and not looks.issuperset(track.values):
                    raise ValueError(f'animation "{name}" asks for a look that "{part}" lacks')
