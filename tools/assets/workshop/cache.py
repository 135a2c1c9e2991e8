"""A content-addressed store of results, which several builds and checkouts may share at once."""

import dataclasses
import fcntl
import functools
import hashlib
import os
import pickle
import re
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent
PROJECT = PACKAGE.parents[2]
FOLDER_VARIABLE = "TORVANE_ASSET_CACHE"

_IMPORT = re.compile(r"^[ \t]*(?:from[ \t]+([\w.]+)[ \t]+)?import[ \t]+(\([^)]*\)|.*)", re.MULTILINE)
# These move results about but never shape them, so editing them rebuilds nothing.
_PLUMBING = {PACKAGE / name for name in ("__init__.py", "cache.py", "job.py", "runner.py")}
# Anything this big is an installed file, such as a sound font, which its name and size identify.
_LARGEST_HASHED_FILE = 8 << 20


def use_default_folder(folder):
    """Keeps the cache in `folder`, unless the environment names another."""
    os.environ.setdefault(FOLDER_VARIABLE, str(folder))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.draft")
    try:
        draft.write_bytes(data)
        draft.replace(path)
    finally:
        draft.unlink(missing_ok=True)


def digest(*values):
    """A hash of plain data that is the same in every process and checkout."""
    return hashlib.blake2b(repr(_portable(values)).encode(), digest_size=20).hexdigest()


def file_digest(path):
    status = path.stat()
    return _file_digest(path, status.st_size, status.st_mtime_ns)


@functools.cache
def code_digest(module_name):
    """A hash of a workshop module and of every workshop module that it imports, however indirectly."""
    files, waiting = set(), [module_name]
    while waiting:
        name = waiting.pop()
        file = _module_file(name)
        if file and file not in files and file not in _PLUMBING:
            files.add(file)
            waiting += _imports(file)
    return digest([file_digest(file) for file in sorted(files)])


def cached(key, compute):
    """The result stored under `key`, computed and stored first if need be. Builds that want it at once take turns."""
    folder = os.environ.get(FOLDER_VARIABLE)
    if not folder:
        return compute()
    entry = Path(folder, key[:2], key)
    if not entry.exists():
        entry.parent.mkdir(parents=True, exist_ok=True)
        lock_path = entry.with_suffix(".lock")
        with open(lock_path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            try:
                if not entry.exists():
                    result = compute()
                    write_atomically(entry, pickle.dumps(result))
                    return result
            finally:
                lock_path.unlink(missing_ok=True)
    return pickle.loads(entry.read_bytes())


@functools.cache
def _file_digest(path, size, _modified):
    if size > _LARGEST_HASHED_FILE:
        return f"{path.name}:{size}"
    return hashlib.blake2b(path.read_bytes(), digest_size=20).hexdigest()


def _portable(value):
    if isinstance(value, Path):
        return str(value).removeprefix(f"{PROJECT}/")
    if isinstance(value, (list, tuple)):
        return [_portable(item) for item in value]
    if isinstance(value, (set, frozenset)):
        return sorted(repr(_portable(item)) for item in value)
    if isinstance(value, dict):
        return [(_portable(key), _portable(item)) for key, item in value.items()]
    if dataclasses.is_dataclass(value):
        return [_portable(getattr(value, field.name)) for field in dataclasses.fields(value)]
    if callable(value):
        return value.__qualname__
    return value


def _module_file(name):
    parts = name.split(".")
    if parts[0] != PACKAGE.name:
        return None
    base = PACKAGE.parent.joinpath(*parts)
    return next((file for file in (base.with_suffix(".py"), base / "__init__.py") if file.is_file()), None)


@functools.cache
def _imports(file):
    """The absolute name of everything that a file imports; those that are no modules do no harm."""
    package = file.parent.relative_to(PACKAGE.parent).parts
    found = []
    for origin, names in _IMPORT.findall(file.read_text(encoding="utf-8")):
        if origin.startswith("."):
            climb = len(origin) - len(origin.lstrip(".")) - 1
            origin = ".".join([*package[: len(package) - climb], origin.lstrip(".")]).rstrip(".")
        found.append(origin)
        found += [f"{origin}.{name}".lstrip(".") for name in re.findall(r"\w[\w.]*", names)]
    return found
