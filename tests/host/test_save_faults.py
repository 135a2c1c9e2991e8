"""The real game, with another program holding its save as it starts and as it quits, loses nothing of a level's win.
TORVANE_DRIVE names the driver."""

import json
import os
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

from test_save_kills import read_save

DRIVE = os.environ.get("TORVANE_DRIVE")
PATIENCE = float(os.environ.get("TORVANE_PATIENCE", 120))
LEVEL = ["--level", "13", "--invincible"]


class Holder:
    """Another program with the save open in a transaction: a writer shuts the game out, a reader keeps it from
    writing. It lets go after `seconds`, or when told to."""

    def __init__(self, file, kind, seconds):
        self.database = sqlite3.connect(file, isolation_level=None, timeout=PATIENCE, check_same_thread=False)
        if kind == "write":
            self.database.execute("BEGIN EXCLUSIVE")
        else:
            self.database.execute("BEGIN")
            self.database.execute("SELECT count(*) FROM Master").fetchone()
        self.timer = threading.Timer(seconds, self.database.close)
        self.timer.start()

    def let_go(self):
        self.timer.cancel()
        self.database.close()


@unittest.skipUnless(DRIVE, "needs TORVANE_DRIVE")
class SaveFaultTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.save_folder = self.work / "save"
        self.file = self.save_folder / "MyDatabase.db3"
        self.drive("--scene", "map", "--progress", "12", "--coins", "100000", "--seconds", "0.05")
        self.before = self.file.read_bytes()
        self.drive(*LEVEL)
        self.won = read_save(self.file)
        self.file.write_bytes(self.before)

    def start(self, *arguments):
        environment = {"PATH": os.environ["PATH"], "HOME": str(self.work), "SDL_AUDIODRIVER": "no-such-driver",
                       "ASAN_OPTIONS": "verify_asan_link_order=0:detect_leaks=0"}
        return subprocess.Popen([DRIVE, "--save-dir", str(self.save_folder), *arguments], env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def finish(self, game):
        out, log = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 0, log[-2000:])
        return json.loads(out.splitlines()[-1]), log

    def drive(self, *arguments):
        return self.finish(self.start(*arguments))

    def test_a_save_that_another_program_writes_as_the_game_starts_is_waited_for(self):
        holder = Holder(self.file, "write", 2)
        report, log = self.drive(*LEVEL)
        holder.let_go()
        self.assertIn("waits for it", log)
        self.assertNotIn("not being saved", log)
        self.assertEqual(report["unsaved_rows"], 0)
        self.assertEqual(read_save(self.file), self.won)

    def test_what_a_quit_cannot_write_for_a_reader_goes_whole_into_a_new_save(self):
        game = self.start(*LEVEL)
        # Taken once the level has begun, and held until the game has ended.
        while read_save(self.file)["totalNumberOfGames"] == "0" and game.poll() is None:
            time.sleep(0.002)
        holder = Holder(self.file, "read", PATIENCE)
        report, log = self.finish(game)
        holder.let_go()
        self.assertEqual(report["unsaved_rows"], 0)
        self.assertIn("written whole into a new save", log)
        self.assertEqual(read_save(self.file), self.won)
        self.assertEqual(sorted(path.name for path in self.save_folder.iterdir()), ["MyDatabase.db3", "torvane.lock"])

        report, log = self.drive("--scene", "map", "--seconds", "0.05")
        self.assertEqual(report["unsaved_rows"], 0)
        self.assertEqual(read_save(self.file), self.won)

if __name__ == "__main__":
    unittest.main()
