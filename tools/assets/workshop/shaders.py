"""Copies the fragment shaders of content/shaders/."""

from .job import Job


def jobs(content):
    files = sorted((content / "shaders").glob("*.fsh"))
    return [Job("shaders", copy_shaders, (files,), files)]


def copy_shaders(files):
    return {f"files/{file.name}": file.read_bytes() for file in files}
