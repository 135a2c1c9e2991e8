"""Builds the TOML under content/definitions into the property lists that define enemies and birds.

A folder becomes one list of its name, and so does a file at the top. The folder "shared" only lends its tables.
"""

import plistlib
import tomllib

from .job import Job, SourceError

SHARED = "shared"
PRELOADED = ("enemies1", "enemies2", "enemies4", "enemies5")

_ANIMATION_KEYS = {"frames", "image", "skeletonData"}


def jobs(content):
    folder = content / "definitions"
    paths = sorted(folder.rglob("*.toml"))
    return [Job("definitions", build, (folder, paths), paths)]


def build(folder, paths):
    tables, homes = {}, {}
    for path in paths:
        try:
            document = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise SourceError(path, str(error)) from None
        for name, table in document.items():
            if name in tables:
                raise SourceError(path, f'"{name}" is already defined in {homes[name].name}')
            tables[name], homes[name] = table, path

    lists = {name: {} for name in PRELOADED}
    for name, path in homes.items():
        target = path.relative_to(folder).parts[0].removesuffix(".toml")
        try:
            entry = _inherited(tables[name], tables, [name])
            if target != SHARED:
                lists.setdefault(target, {})[name] = _completed(entry, tables)
        except ValueError as error:
            raise SourceError(path, f"{name}: {error}") from None
    return {f"files/{name}.plist": plistlib.dumps(entries, sort_keys=False) for name, entries in lists.items()}


def _merged(base, changes):
    if not (isinstance(base, dict) and isinstance(changes, dict)):
        return changes
    return base | {key: _merged(base.get(key), value) for key, value in changes.items()}


def _lookup(name, tables, trail):
    if name in trail:
        raise ValueError(f'"{name}" is like itself')
    first, *rest = name.split(".")
    try:
        table = tables[first]
        for index, key in enumerate(rest):
            table = table[key] if key in table else _lookup(".".join([first, *rest[:index]]), tables, trail)[key]
    except KeyError:
        raise ValueError(f'there is no "{name}"') from None
    return _inherited(table, tables, [*trail, name])


def _inherited(table, tables, trail):
    """A table laid over those that its "like" names, and so on inside it."""
    if not isinstance(table, dict):
        return table
    likes, result = table.get("like", []), {}
    for name in [likes] if isinstance(likes, str) else likes:
        result = _merged(result, _lookup(name, tables, trail))
    return _merged(result, {key: _inherited(value, tables, trail) for key, value in table.items() if key != "like"})


def _completed(entry, tables):
    """Writes out an entry's shared movements, and the keys that the game needs but that seldom matter."""
    if not isinstance(entry, dict):
        return entry
    entry = dict(entry)
    every_movement = entry.pop("everyMovement", {})
    for name in entry.pop("movements", []):
        shared = _merged(_lookup(f"movement.{name}", tables, []), every_movement)
        entry[name] = _merged(shared, entry.get(name, {}))
    for name, table in entry.items():
        if not isinstance(table, dict):
            continue
        if str(table.get("type")).endswith(("Movement", "Homing")):
            entry[name] = {"isFixedAngle": 1, "isFliping": 0} | every_movement | table
        elif table.keys() & _ANIMATION_KEYS:
            entry[name] = {"scale": 1.0} | table
    return entry
