"""Reads the game's texts: content/texts/*.toml, one file per area, one table per key."""

import tomllib
from pathlib import Path
from typing import NamedTuple

from .job import SourceError

LANGUAGES = ("en", "fa", "ar")

# Unless a text says otherwise, it is broken to fit the message panel.
_DEFAULT_WRAP = {"width": 800, "size": 110}


class Text(NamedTuple):
    """One text in every language. Persian and Arabic lines are at most `width` units long at font size `size`."""

    file: Path
    translations: tuple[str, str, str]
    width: float
    size: float


def text_files(content):
    return sorted((content / "texts").glob("*.toml"))


def read_texts(files):
    """{key: Text}"""
    texts = {}
    for file in files:
        try:
            tables = tomllib.loads(file.read_text(encoding="utf-8"))
        except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
            raise SourceError(file, str(error)) from None
        for key, table in tables.items():
            if key in texts:
                raise SourceError(file, f"{key} is already in {texts[key].file.name}")
            texts[key] = _read_text(file, key, table)
    return texts


def load_texts(content):
    """{key: (English, Persian, Arabic)}, as they are written: in reading order and unshaped."""
    return {key: text.translations for key, text in read_texts(text_files(content)).items()}


def _read_text(file, key, table):
    if not isinstance(table, dict):
        raise SourceError(file, f"{key} must be a table with {', '.join(LANGUAGES)}")
    for language in LANGUAGES:
        if not isinstance(table.get(language), str) or not table[language].strip():
            raise SourceError(file, f"{key} has no '{language}' translation")
    for name in sorted(table.keys() - set(LANGUAGES)):
        if name not in _DEFAULT_WRAP:
            raise SourceError(file, f"{key} has an unknown setting '{name}'")
        if not isinstance(table[name], (int, float)) or table[name] <= 0:
            raise SourceError(file, f"'{name}' of {key} must be a positive number")
    settings = _DEFAULT_WRAP | table
    return Text(file, tuple(table[language] for language in LANGUAGES), settings["width"], settings["size"])
