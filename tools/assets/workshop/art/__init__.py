"""Builds the SVG sources under content/art and content/rigs into atlases, pictures, skeletons and shape files."""

import functools
from dataclasses import dataclass
from pathlib import Path

from .. import texts
from ..cache import cached, code_digest, digest, file_digest
from ..job import Job, SourceError
from . import catalogue, formats, skeleton, source


@dataclass(frozen=True)
class _Entry:
    """Something that a source describes. Its digest stands for it, so an edit rebuilds only what it changes."""

    kind: str  # the list of `Source` that holds it
    index: int
    name: str
    home: str  # the atlas or shape file that it goes into
    digest: str
    closeup: bool = False
    path: Path = None


def jobs(content):
    found = []
    atlases = {name: [] for name in catalogue.PRELOADED_ATLASES}
    shapes = {name: [] for name in catalogue.PRELOADED_SHAPES}
    for entry in _survey(content):
        if entry.kind == "rigs":
            found.append(Job(f"art/rig/{entry.name}", _build_rig, (content, entry)))
        elif entry.home:
            (shapes if entry.kind == "bodies" else atlases).setdefault(entry.home, []).append(entry)
        else:
            found.append(Job(f"art/picture/{entry.name}", _build_picture, (content, entry)))
        if entry.kind == "pictures" and entry.closeup:
            found.append(Job(f"art/closeup/{entry.name}", _build_closeup, (content, entry)))
    found += [Job(f"art/atlas/{name}", _build_atlas, (content, name, each)) for name, each in atlases.items()]
    return found + [Job(f"art/shapes/{name}", _build_shapes, (content, name, each)) for name, each in shapes.items()]


def _survey(content):
    """Everything that the sources describe. One broken source stops all the art: any atlas might have held its work."""
    entries = {}
    for path in sorted(path for folder in ("art", "rigs") for path in (content / folder).rglob("*.svg")):
        rows = cached(digest("entries", _source_key(path, content)), lambda: _list_entries(path, content))
        for entry in (_Entry(*row, path) for row in rows):
            known = entries.setdefault((entry.kind, entry.name, entry.kind == "bodies" and entry.home), entry)
            if known is not entry:
                raise SourceError(path, f'"{entry.name}" is already among the {entry.kind} of {known.path.name}')
    return entries.values()


def load(path, content):
    return _load(path, content, _source_key(path, content))


@functools.lru_cache(maxsize=16)
def _load(path, content, key):
    return cached(key, lambda: source.read(path, content, functools.cache(lambda: texts.load_texts(content))))


def _source_key(path, content):
    files = [path, *source.includes(path, content)]
    if any(b"<letter" in file.read_bytes() for file in files):
        files += sorted((content / "texts").glob("*.toml"))
    return digest(code_digest(source.__name__), [file_digest(file) for file in files])


def _list_entries(path, content):
    described = load(path, content)
    rows = [
        ("pictures", k, each.name, each.atlas, digest(each), bool(each.closeup))
        for k, each in enumerate(described.pictures)
    ]
    rows += [("rigs", k, each.name, "", digest(each), False) for k, each in enumerate(described.rigs)]
    return rows + [
        ("bodies", k, each.name, each.file, digest(each), False) for k, each in enumerate(described.bodies)
    ]


def _fetch(content, entry):
    return getattr(load(entry.path, content), entry.kind)[entry.index]


def _build_atlas(content, name, entries):
    try:
        return formats.atlas_files(name, [_fetch(content, entry) for entry in entries])
    except ValueError as error:
        raise SourceError(f"atlas {name}", error) from None


def _build_picture(content, entry):
    return formats.loose_files(_fetch(content, entry))


def _build_closeup(content, entry):
    return formats.closeup_files(_fetch(content, entry))


def _build_rig(content, entry):
    try:
        return skeleton.rig_files(_fetch(content, entry))
    except ValueError as error:
        raise SourceError(entry.path, error) from None


def _build_shapes(content, name, entries):
    return formats.shape_files(name, [_fetch(content, entry) for entry in entries])
