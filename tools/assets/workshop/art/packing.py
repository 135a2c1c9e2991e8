"""Packs images onto as few and as small texture pages as it can."""

from PIL import Image

LARGEST_PAGE = 4096
# A level's first frame waits for its largest page to be decoded; smaller pages are decoded side by side. A page holds
# at most this many pixels at 2 design units a pixel, and as many design units in other art sets. A larger picture has
# a page to itself.
MOST_PIXELS = 1 << 20
BORDER = 1


def pack(images, units_per_pixel=2):
    """Pages as (image, {name: (x, y)}) for `{name: image}`. Images that are alike share one place."""
    most_pixels = MOST_PIXELS * 4 / units_per_pixel**2
    twins = {}
    for name, image in images.items():
        if max(image.size) + 2 * BORDER > LARGEST_PAGE:
            raise ValueError(
                f"{name} is too big for a page of {LARGEST_PAGE} pixels: cut it into tiles, or make it soft"
            )
        twins.setdefault((image.size, image.tobytes()), []).append(name)
    names = {group[0]: group for group in twins.values()}
    waiting = {name: tuple(side + 2 * BORDER for side in images[name].size) for name in names}
    pages = []
    while waiting:
        spots, size = _best_layout(waiting, most_pixels)
        page = Image.new("RGBA", size)
        for name, (x, y) in spots.items():
            _paste_extruded(page, images[name], x + BORDER, y + BORDER)
            del waiting[name]
        pages.append((page, {twin: (x + BORDER, y + BORDER) for name, (x, y) in spots.items() for twin in names[name]}))
    return pages


def _best_layout(sizes, most_pixels):
    widest = max(width for width, _ in sizes.values())
    widths = {widest, LARGEST_PAGE, *range(widest, LARGEST_PAGE, max(64, widest // 4))}
    layouts = [_skyline_layout(sizes, width, most_pixels) for width in sorted(widths)]
    return min(layouts, key=lambda layout: (-len(layout[0]), (layout[1][0] + 32) * (layout[1][1] + 32)))


def _skyline_layout(sizes, page_width, most_pixels):
    """Drops each image, tallest first, where it comes to rest highest. Those that do not fit are left out."""
    skyline, spots = [(0, 0)], {}  # (x, the depth filled from there to the next x)
    extent = (0, 0)  # of the page so far
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        starts = (x for x, _ in skyline if x + width <= page_width)
        y, x = min((max(depth for start, depth in skyline if x <= start < x + width), x) for x in starts)
        grown = (max(extent[0], x + width), max(extent[1], y + height))
        if y + height > LARGEST_PAGE or (spots and grown[0] * grown[1] > most_pixels):
            continue
        beyond = next(depth for start, depth in reversed(skyline) if start <= x + width)
        kept = [step for step in skyline if not x <= step[0] <= x + width]
        skyline = sorted(kept + [(x, y + height), (x + width, beyond)])
        spots[name], extent = (x, y), grown
    return spots, extent


def _paste_extruded(page, image, x, y):
    """Repeats the edge pixels outwards, so that filtering never reaches a neighbour."""
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        page.paste(image, (x + dx * BORDER, y + dy * BORDER))
