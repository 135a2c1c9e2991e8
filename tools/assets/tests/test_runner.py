"""The job runner: what it rebuilds, what it removes, and what a failure leaves behind."""

import contextlib
import io
import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from workshop import cache, runner
from workshop.job import Job, SourceError


def shout(source, log):
    """Writes one file for each word of the source, and notes in `log` that it ran."""
    with open(log, "a") as file:
        file.write(source.stem)
    words = source.read_text().split()
    if "broken" in words:
        raise SourceError(source.name, "is broken")
    return {f"words/{word}": word.upper() for word in words}


class RunnerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, {cache.FOLDER_VARIABLE: str(self.folder / "cache")}))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))

    def build(self, out="out", only=None, **sources):
        """Returns the jobs that ran, the files that exist afterwards, and the errors."""
        log, jobs = self.folder / "log", []
        log.write_text("")
        for name, text in sources.items():
            source = self.folder / f"{name}.txt"
            source.write_text(text)
            jobs.append(Job(name, shout, (source, log), [source]))
        errors = runner.build(jobs, self.folder / out, only, workers=2)
        files = sorted(path.name for path in (self.folder / out).glob("words/*"))
        return "".join(sorted(log.read_text())), files, errors

    def test_runs_only_what_changed_and_removes_stale_outputs(self):
        self.assertEqual(self.build(a="one two", b="three"), ("ab", ["one", "three", "two"], []))
        self.assertEqual(self.build(a="one two", b="three"), ("", ["one", "three", "two"], []))
        self.assertEqual(self.build(a="one", b="three"), ("a", ["one", "three"], []))
        self.assertEqual(self.build(only="a", a="four"), ("a", ["four", "three"], []))
        self.assertEqual(self.build(a="four"), ("", ["four"], []))

    def test_another_folder_and_a_deleted_file_come_from_the_cache(self):
        self.build(a="one")
        self.assertEqual(self.build(out="other", a="one"), ("", ["one"], []))
        (self.folder / "out/words/one").unlink()
        self.assertEqual(self.build(a="one"), ("", ["one"], []))
        self.assertEqual((self.folder / "out/words/one").read_text(), "ONE")

    def test_a_failure_keeps_old_outputs_and_spares_other_jobs(self):
        self.build(a="one")
        self.assertEqual(self.build(a="two broken", b="three"), ("ab", ["one", "three"], ["a.txt: is broken"]))

    def test_two_jobs_may_not_write_one_file(self):
        self.assertIn("written by both", self.build(a="one", b="one")[2][0])


if __name__ == "__main__":
    unittest.main()
