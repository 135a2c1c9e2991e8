"""What a builder hands to the runner."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence


class SourceError(Exception):
    """A fault in a source file. It stops the build with the file and the reason, and no stack trace."""

    def __init__(self, file, reason):
        super().__init__(file, reason)

    def __str__(self):
        return "{}: {}".format(*self.args)


@dataclass(frozen=True)
class Job:
    """One step of the build: `run(*args)` returns `{path inside the asset folder: bytes or str}`.

    `run` is a module-level function. The job runs again when its `args` (plain data, dataclasses and paths), the
    bytes of its `inputs`, or the code of `run`'s module or of any workshop module which that one imports change.
    """

    name: str
    run: Callable[..., dict]
    args: tuple = ()
    inputs: Sequence[Path] = ()
