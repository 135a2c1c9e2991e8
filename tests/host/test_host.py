"""The real program, started as a person would. TORVANE_PROGRAM names it."""

import contextlib
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = os.environ["TORVANE_PROGRAM"]
PATIENCE = 120


def wait_for(look):
    deadline = time.monotonic() + PATIENCE
    while not (seen := look()) and time.monotonic() < deadline:
        time.sleep(0.1)
    return seen


class HostTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "SDL_AUDIODRIVER": "no-such-driver",
        }

    def run_command(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)

    @contextlib.contextmanager
    def running(self, *command):
        pipes = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
        with subprocess.Popen(command, env=self.environment, text=True, **pipes) as process:
            try:
                yield process
            finally:
                process.terminate()

    def test_a_bad_option_gets_one_line_and_status_2(self):
        for options in (["--colour"], ["--size", "wide"], ["--size", "0x0"], ["--language", "de"], ["--ads"]):
            with self.subTest(options):
                result = self.run_command(PROGRAM, *options)
                self.assertEqual((result.returncode, len(result.stderr.splitlines())), (2, 1), result.stderr)

    def test_without_a_display_it_says_so(self):
        result = self.run_command(PROGRAM)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no display", result.stderr)

    def test_it_opens_its_window_runs_silent_and_saves_when_closed(self):
        display = self.enterContext(self.running("Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24"))
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()
        with self.running(PROGRAM, "--size", "640x360", "--language", "fa") as game:
            window = wait_for(lambda: self.run_command("xdotool", "search", "--name", "^Torvane Skirmish$").stdout)
            self.assertIn("640x360", self.run_command("xdotool", "getwindowgeometry", window.strip()).stdout)
            game.terminate()
            log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertEqual(log.count("No sound device"), 1, log)
        with contextlib.closing(sqlite3.connect(self.home / ".local/share/torvane/MyDatabase.db3")) as save:
            self.assertEqual(save.execute("SELECT _value FROM Master WHERE _id = 'currentLanguage'").fetchone(), ("1",))
