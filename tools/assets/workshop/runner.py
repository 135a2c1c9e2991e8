"""Finds the builders' jobs, and runs in parallel those whose outputs are out of date."""

import fcntl
import fnmatch
import importlib
import json
import multiprocessing
import pkgutil
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed

from . import cache
from .cache import PACKAGE, PROJECT
from .job import SourceError

MANIFEST = ".manifest.json"
_SECONDS_BETWEEN_LOG_LINES = 5

_running = []  # Forked workers find their job here, so that jobs need not be picklable.


def collect_jobs(content, out):
    """The jobs of every builder, and the errors of those builders that could not list theirs."""
    cache.use_default_folder(out.with_name(f"{out.name}-cache"))
    jobs, errors = [], []
    for entry in pkgutil.iter_modules([str(PACKAGE)]):
        builder = importlib.import_module(f"{PACKAGE.name}.{entry.name}")
        if callable(getattr(builder, "jobs", None)):
            try:
                jobs += builder.jobs(content)
            except SourceError as error:
                errors.append(str(error))
    return jobs, errors


def build(jobs, out, only=None, workers=1, prune=True):
    """Brings `out` up to date and returns the errors. A job that fails leaves its old outputs as they were."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        manifest = json.loads((out / MANIFEST).read_text()) if (out / MANIFEST).exists() else {}
        before = dict(manifest)
        keys, errors = _keys(jobs)
        if prune and not only and not errors:
            manifest = {name: record for name, record in manifest.items() if name in keys}
        wanted = [job for job in jobs if job.name in keys and fnmatch.fnmatch(job.name, f"*{only or ''}*")]
        due = [job for job in wanted if not _is_current(manifest.get(job.name), keys[job.name], out)]
        try:
            errors += _run_all(due, keys, out, manifest, workers)
        finally:
            if manifest != before:
                for file in _files(before) - _files(manifest):
                    (out / file).unlink(missing_ok=True)
                cache.write_atomically(out / MANIFEST, json.dumps(manifest, indent=0, sort_keys=True).encode())
        return errors + ([] if only else _clashes(manifest))


def _keys(jobs):
    keys, errors = {}, []
    for job in jobs:
        if job.name in keys:
            errors.append(f"{job.name}: two jobs have this name")
        try:
            inputs = [(path, cache.file_digest(path)) for path in job.inputs]
        except OSError as error:
            errors.append(f"{error.filename}: {error.strerror}")
            continue
        keys[job.name] = cache.digest(job.name, job.run, cache.code_digest(job.run.__module__), job.args, inputs)
    return keys, errors


def _is_current(record, key, out):
    return record and record["key"] == key and all((out / file).exists() for file in record["files"])


def _files(manifest):
    return {file for record in manifest.values() for file in record["files"]}


def _clashes(manifest):
    owners, errors = {}, []
    for name, record in manifest.items():
        for file in record["files"]:
            if owners.setdefault(file, name) != name:
                errors.append(f"{file}: written by both {owners[file]} and {name}")
    return errors


def _run_all(jobs, keys, out, manifest, workers):
    if not jobs:
        return []
    _running[:] = jobs
    errors, progress = [], _Progress(len(jobs))
    with ProcessPoolExecutor(min(workers, len(jobs)), multiprocessing.get_context("fork")) as pool:
        names = {pool.submit(_run, index, keys[job.name], out): job.name for index, job in enumerate(jobs)}
        for future in as_completed(names):
            name = names[future]
            files, error = future.result()
            if error:
                errors.append(error)
            else:
                manifest[name] = {"key": keys[name], "files": files}
            progress.step(name)
    return errors


def _run(index, key, out):
    job = _running[index]
    try:
        outputs = cache.cached(key, lambda: job.run(*job.args))
    except SourceError as error:
        return None, str(error)
    except Exception:
        return None, f"{job.name}: {traceback.format_exc()}"
    for file, data in outputs.items():
        cache.write_atomically(out / file, data.encode() if isinstance(data, str) else data)
    return sorted(map(str, outputs)), None


class _Progress:
    """One line that rewrites itself on a terminal; in a log, a line every few seconds."""

    def __init__(self, total):
        self.total, self.done = total, 0
        self.started = self.logged = time.monotonic()

    def step(self, name):
        self.done += 1
        now, finished = time.monotonic(), self.done == self.total
        line = f"assets [{self.done}/{self.total}] " + (f"done in {now - self.started:.1f} s" if finished else name)
        if sys.stdout.isatty():
            print(f"\r\033[K{line}", end="\n" if finished else "", flush=True)
        elif finished or now - self.logged > _SECONDS_BETWEEN_LOG_LINES:
            self.logged = now
            print(line, flush=True)
