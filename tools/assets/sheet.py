#!/usr/bin/python3
"""Draws a contact sheet of art sources: pictures with their hit boxes, and rigs through their animations."""

import argparse
import fnmatch
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from workshop import art, runner
from workshop.art import contact_sheet
from workshop.job import SourceError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="+", type=Path, help="source files, or folders of them")
    parser.add_argument("-o", "--out", type=Path, default=runner.PROJECT / "build/sheet.png")
    parser.add_argument(
        "--only", nargs="+", default=[""], metavar="PATTERN", help="names to show; RIG/ANIMATION for rigs"
    )
    parser.add_argument("--zoom", type=float, default=1, help="pixels per design unit")
    parser.add_argument("--largest", type=int, default=900, help="shrink whatever would be bigger than this")
    parser.add_argument("--poses", type=int, default=6, help="poses per animation; 0 shows rigs at rest only")
    parser.add_argument("--background", default="#8fc6e8")
    parser.add_argument("--clean", action="store_true", help="no hit boxes, markers, pivots or borders")
    options = parser.parse_args()

    def wanted(name):
        return any(fnmatch.fnmatch(name, f"*{pattern}*") for pattern in options.only)

    paths = [
        path for source in options.sources for path in (sorted(source.rglob("*.svg")) if source.is_dir() else [source])
    ]
    try:
        sources = [art.load(path.resolve(), runner.PROJECT / "content") for path in paths]
    except SourceError as error:
        return f"error: {error}"
    look = contact_sheet.Look(options.zoom, options.largest, options.poses, options.background, not options.clean)
    sheet, warnings = contact_sheet.draw(sources, wanted, look)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(options.out, compress_level=1)
    print(*warnings, f"{options.out} ({sheet.width} x {sheet.height})", sep="\n")


if __name__ == "__main__":
    sys.exit(main())
