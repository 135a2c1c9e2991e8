"""Points (complex numbers, y down), affine matrices, and the paths that the shorthand shapes stand for."""

import cmath
import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)

_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
_ARGUMENT_COUNTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7}
_CURVE_STEPS = 12


def numbers(text, counts=None):
    found = [float(number) for number in re.findall(_NUMBER, str(text))]
    if counts and len(found) not in counts:
        raise ValueError(f'"{text}" should be {" or ".join(map(str, counts))} numbers')
    return found


def point(text):
    return complex(*numbers(text, [2]))


def points(text):
    """The points of "x,y x,y! ...", and for each whether "!" marks it as a corner."""
    found = re.findall(rf"({_NUMBER})[\s,]+({_NUMBER})(!?)", text)
    if len(found) < 2 or len(found) * 2 != len(numbers(text)):
        raise ValueError(f'"{text}" should be a list of x,y points')
    return [complex(float(x), float(y)) for x, y, _ in found], [bool(mark) for _, _, mark in found]


def short(value, places=2):
    return f"{round(value, places) + 0:.10g}"


def xy(p):
    return f"{short(p.real)} {short(p.imag)}"


def unit(p):
    return p / abs(p) if p else 0j


def dot(a, b):
    return (a.conjugate() * b).real


def cross(a, b):
    return (a.conjugate() * b).imag


def bounds(outline):
    xs, ys = [p.real for p in outline], [p.imag for p in outline]
    return complex(min(xs), min(ys)), complex(max(xs), max(ys))


def area(outline):
    """Positive for an outline that runs clockwise on the screen."""
    return sum(cross(a, b) for a, b in zip(outline, outline[1:] + outline[:1])) / 2


def multiply(*matrices):
    a, b, c, d, e, f = IDENTITY
    for g, h, i, j, k, m in matrices:
        a, b, c, d, e, f = (
            a * g + c * h,
            b * g + d * h,
            a * i + c * j,
            b * i + d * j,
            a * k + c * m + e,
            b * k + d * m + f,
        )
    return a, b, c, d, e, f


def translation(p):
    return 1, 0, 0, 1, p.real, p.imag


def rotation(degrees):
    turn = cmath.rect(1, math.radians(degrees))
    return turn.real, turn.imag, -turn.imag, turn.real, 0, 0


def scaling(x, y=None):
    return x, 0, 0, x if y is None else y, 0, 0


def about(centre, *matrices):
    return multiply(translation(centre), *matrices, translation(-centre))


def apply(matrix, p):
    a, b, c, d, e, f = matrix
    return complex(a * p.real + c * p.imag + e, b * p.real + d * p.imag + f)


def local_direction(matrix, direction):
    """The unit vector that `matrix` turns into `direction`."""
    a, b, c, d, _, _ = matrix
    return unit(apply((d, -b, -c, a, 0, 0), direction)) * math.copysign(1, a * d - b * c)


def matrix_text(matrix):
    return f"matrix({' '.join(short(value, 4) for value in matrix)})"


def parse_transform(text):
    steps = {
        "translate": lambda x, y=0: translation(complex(x, y)),
        "rotate": lambda degrees, x=0, y=0: about(complex(x, y), rotation(degrees)),
        "scale": scaling,
        "skewX": lambda degrees: (1, 0, math.tan(math.radians(degrees)), 1, 0, 0),
        "skewY": lambda degrees: (1, math.tan(math.radians(degrees)), 0, 1, 0, 0),
        "matrix": lambda *values: values,
    }
    return multiply(*(steps[name](*numbers(values)) for name, values in re.findall(r"(\w+)\s*\(([^)]*)\)", text)))


def polyline(outline, closed=True):
    return "M" + "L".join(map(xy, outline)) + ("z" if closed else "")


def spline(knots, corners, closed):
    """A smooth path through the knots, which breaks its direction at the corners."""
    count = len(knots)

    def heading(index):
        if corners[index] or (not closed and index in (0, count - 1)):
            return None
        return unit(unit(knots[index] - knots[index - 1]) + unit(knots[(index + 1) % count] - knots[index]))

    path = "M" + xy(knots[0])
    for index in range(count if closed else count - 1):
        following = (index + 1) % count
        start, end = knots[index], knots[following]
        leaving, arriving = heading(index), heading(following)
        reach = abs(end - start) * 0.36
        first = start + leaving * reach if leaving else None
        second = end - arriving * reach if arriving else None
        # A corner aims at the other end's handle, which makes the segment one plain arc.
        first = first if leaving else start + ((second if arriving else end) - start) * 0.4
        second = second if arriving else end + (first - end) * 0.4
        path += f"C{xy(first)} {xy(second)} {xy(end)}"
    return path + ("z" if closed else "")


def scallops(knots, corners, bulge):
    """A closed path of outward arcs from knot to knot; the side after a corner stays straight."""
    sweep = int((area(knots) > 0) == (bulge > 0))
    path = "M" + xy(knots[0])
    for start, end, straight in zip(knots, knots[1:] + knots[:1], corners):
        radius = short(abs(end - start) / 2 / min(abs(bulge), 1))
        path += f"L{xy(end)}" if straight else f"A{radius} {radius} 0 0 {sweep} {xy(end)}"
    return path + "z"


def ellipse(centre, rx, ry):
    arc = f"A{short(rx)} {short(ry)} 0 0 1 "
    quarters = (complex(0, ry), -rx, complex(0, -ry), rx)
    return f"M{xy(centre + rx)}" + "".join(arc + xy(centre + step) for step in quarters) + "z"


def rectangle(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    w, h, r = short(width - 2 * r), short(height - 2 * r), short(r)
    arc = f"a{r} {r} 0 0 1 "
    start = xy(complex(x + float(r), y))
    return f"M{start}h{w}{arc}{r} {r}v{h}{arc}-{r} {r}h-{w}{arc}-{r} -{r}v-{h}{arc}{r} -{r}z"


def flatten(path):
    """Each subpath of SVG path data as a list of points."""
    outlines, here, handle = [], 0j, 0j
    for letter, text in re.findall(r"([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)", path):
        command, values = letter.lower(), numbers(text)
        if command == "z":
            here = handle = outlines[-1][0]
            outlines[-1].append(here)
            continue
        count = _ARGUMENT_COUNTS[command]
        if not values or len(values) % count or not (outlines or command == "m"):
            raise ValueError(f'"{letter}{text.strip()}" in a path needs numbers in groups of {count}')
        for start in range(0, len(values), count):
            if command == "m" and start == 0:
                outlines.append([])
            origin = here if letter.islower() else 0j
            added, handle = _segment(command, values[start : start + count], here, handle, origin)
            outlines[-1] += added
            here = added[-1]
    return outlines


def resample(outline, count):
    """`count` points at equal distances along a polyline."""
    lengths = [abs(b - a) for a, b in zip(outline, outline[1:])]
    step, result, index, passed = sum(lengths) / (count - 1), [], 0, 0
    for wanted in (step * k for k in range(count)):
        while index < len(lengths) - 1 and passed + lengths[index] < wanted:
            passed, index = passed + lengths[index], index + 1
        share = (wanted - passed) / lengths[index] if lengths[index] else 0
        result.append(outline[index] + (outline[index + 1] - outline[index]) * share)
    return result


def headings(line):
    last = len(line) - 1
    return [unit(line[min(index + 1, last)] - line[max(index - 1, 0)]) for index in range(len(line))]


def ribbon(line, widths):
    """The outline of a stroke whose width passes smoothly through `widths`."""
    line = resample(line, 32)
    sides = []
    for index, heading in enumerate(headings(line)):
        place = index / (len(line) - 1) * (len(widths) - 1)
        low = min(int(place), len(widths) - 2)
        narrow, wide = sorted(widths[low : low + 2])
        share = place - low if widths[low] <= widths[low + 1] else 1 - (place - low)
        sides.append(heading * 0.5j * (narrow + (wide - narrow) * math.sin(share * math.pi / 2)))
    left, right = [p - side for p, side in zip(line, sides)], [p + side for p, side in zip(line, sides)]
    end_cap, start_cap = (f"A{short(width / 2)} {short(width / 2)} 0 0 1 " for width in (widths[-1], widths[0]))
    return f"{polyline(left, False)}{end_cap}{polyline(right[::-1], False)[1:]}{start_cap}{xy(left[0])}z"


def _segment(command, values, here, handle, origin):
    """The points that one path segment adds, and its last handle."""
    if command in "hv":
        end = (
            complex(origin.real + values[0], here.imag)
            if command == "h"
            else complex(here.real, origin.imag + values[0])
        )
        return [end], end
    if command == "a":
        end = origin + complex(*values[5:])
        return _arc(here, end, *values[:5]), end
    knots = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
    if command in "ml":
        return knots, knots[0]
    knots = [here] + ([2 * here - handle] if command in "st" else []) + knots
    degree = len(knots) - 1
    curve = [
        sum(math.comb(degree, k) * t**k * (1 - t) ** (degree - k) * knot for k, knot in enumerate(knots))
        for t in (step / _CURVE_STEPS for step in range(1, _CURVE_STEPS + 1))
    ]
    return curve, knots[-2]


def _arc(start, end, rx, ry, degrees, large, sweep):
    if not rx or not ry or start == end:
        return [end]
    to_circle = multiply(scaling(1 / rx, 1 / ry), rotation(-degrees))
    from_circle = multiply(rotation(degrees), scaling(rx, ry))
    a, b = apply(to_circle, start), apply(to_circle, end)
    rise = math.sqrt(max(0, 1 - abs(b - a) ** 2 / 4))
    centre = (a + b) / 2 + unit(b - a) * 1j * rise * (1 if large != sweep else -1)
    turn = cmath.phase((b - centre) / (a - centre)) % math.tau - (0 if sweep else math.tau)
    steps = range(1, _CURVE_STEPS + 1)
    return [apply(from_circle, centre + (a - centre) * cmath.rect(1, turn * k / _CURVE_STEPS)) for k in steps]
