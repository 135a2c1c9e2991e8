"""The real game, ended at every moment that SQLite makes a change of the save durable, leaves each action whole or
not at all. TORVANE_DRIVE names the driver, TORVANE_SYNC_KILL the library preloaded to end it."""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = os.environ.get("TORVANE_DRIVE")
SYNC_KILL = os.environ.get("TORVANE_SYNC_KILL")
PATIENCE = float(os.environ.get("TORVANE_PATIENCE", 120))
KILLED = 86

# Design units of the upgrade screen of level 13 for a save of twelve levels won: Sorkhe Savar's first stat, the
# skin button, the skin card's next arrow and its buy button.
FIRST_STAT = (1168, 365)
SKINS = (1432, 973)
NEXT_SKIN = (1587, 557)
BUY_SKIN = (1021, 261)


def taps(*places):
    """A script that taps each place in turn, a second and a half apart."""
    lines = []
    for number, (x, y) in enumerate(places):
        start = 1.0 + 1.5 * number
        lines += [f"{start:.1f} down 0 {x} {y}", f"{start + 0.1:.1f} up 0 {x} {y}"]
    return "\n".join(lines) + "\n"


# What each action is seen by, and what else the run changes before it (a level's start counts the game).
CASES = [
    {
        "name": "a level's end",
        "arguments": ["--level", "13", "--invincible"],
        "changes": {"stars", "coins", "enemyCoins", "levelBonusCoins", "levelStarStat-12-0", "levelStarStat-12-1",
                    "levelStarStat-12-2", "currentTutorialLevel",
                    "lastWonLevelZone0", "totalNumberOfUniqueWins", "totalNumberOfWinsAndLoses"},
        "before": {"totalNumberOfGames"},
    },
    {
        "name": "a stat upgrade",
        "arguments": ["--scene", "upgrade", "--level", "13", "--seconds", "2.5"],
        "script": taps(FIRST_STAT),
        "changes": {"coins", "upgradeSpentCoins", "sorkheSavarStat1"},
        "before": set(),
    },
    {
        "name": "a skin purchase",
        "arguments": ["--scene", "upgrade", "--level", "13", "--seconds", "5.5"],
        "script": taps(SKINS, NEXT_SKIN, BUY_SKIN),
        "changes": {"coins", "skinSpentCoins", "sorkheSavarSkinStat1"},
        "before": set(),
    },
]


def read_save(file):
    """The rows of a save, as the game would find them: a journal left by a crash is rolled back first."""
    with sqlite3.connect(file) as database:
        assert database.execute("PRAGMA integrity_check").fetchone() == ("ok",)
        return dict(database.execute("SELECT _id, _value FROM Master"))


@unittest.skipUnless(DRIVE and SYNC_KILL, "needs TORVANE_DRIVE and TORVANE_SYNC_KILL")
class SaveKillTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.original = self.work / "original"
        self.original.mkdir()
        self.drive("--scene", "map", "--progress", "12", "--coins", "100000", "--seconds", "0.05",
                   folder=self.original)

    def drive(self, *arguments, folder, kill_at=None, after=False, log=None, expect=0):
        environment = {"PATH": os.environ["PATH"], "HOME": str(self.work), "SDL_AUDIODRIVER": "no-such-driver",
                       "ASAN_OPTIONS": "verify_asan_link_order=0:detect_leaks=0"}
        if kill_at is not None or log is not None:
            environment |= {"LD_PRELOAD": SYNC_KILL, "TORVANE_KILL_FOLDER": str(folder)}
        if kill_at is not None:
            environment |= {"TORVANE_KILL_AT": str(kill_at), "TORVANE_KILL_AFTER": "1" if after else "0"}
        if log is not None:
            environment["TORVANE_KILL_LOG"] = str(log)
        command = [DRIVE, "--save-dir", str(folder), *arguments]
        done = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(done.returncode, expect, f"{command} at {kill_at}: {done.stderr[-2000:]}")

    def fresh_copy(self, name):
        folder = self.work / name
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.original, folder)
        return folder

    def test_every_kill_leaves_each_action_old_or_new(self):
        old = read_save(self.original / "MyDatabase.db3")
        for case in CASES:
            with self.subTest(case["name"]):
                arguments = list(case["arguments"])
                if "script" in case:
                    script = self.work / "script.txt"
                    script.write_text(case["script"])
                    arguments += ["--script", str(script)]

                log = self.work / "moments.log"
                log.unlink(missing_ok=True)
                folder = self.fresh_copy("record")
                self.drive(*arguments, folder=folder, log=log)
                moments = [line.split()[1] for line in log.read_text().splitlines()]
                new = read_save(folder / "MyDatabase.db3")

                changed = {key for key in new if new[key] != old.get(key)} - case["before"]
                self.assertTrue(case["changes"] <= changed, f"the run did not do the action: {changed}")
                self.assertEqual(changed, case["changes"], "the action changed more than was thought")

                # Ended just before and just after each moment in turn.
                seen = []
                for moment, after in [(moment, after) for moment in range(1, len(moments) + 1) for after in (0, 1)]:
                    folder = self.fresh_copy("killed")
                    self.drive(*arguments, folder=folder, kill_at=moment, after=after, expect=KILLED)
                    rows = read_save(folder / "MyDatabase.db3")
                    part = {key: rows.get(key) for key in changed}
                    if part == {key: old.get(key) for key in changed}:
                        seen.append("old")
                    else:
                        where = f"{'after' if after else 'before'} moment {moment}"
                        self.assertEqual(part, {key: new[key] for key in changed}, f"torn {where}")
                        seen.append("new")
                self.assertEqual(seen, sorted(seen, key=["old", "new"].index), "a kill found new before old")

                # The action's own moments: those up to the commit after which a kill first finds it done.
                first_new = seen.index("new") // 2
                commits = [index for index, kind in enumerate(moments) if kind == "commit"]
                self.assertEqual(moments[first_new], "commit", "a sync, not the commit, made the action")
                previous = max([index for index in commits if index < first_new], default=-1)
                syncs = moments[previous + 1:first_new].count("sync")
                print(f"\n{case['name']}: {len(moments)} moments in the run ({len(commits)} commits); the action is one "
                      f"commit of {syncs} syncs; {len(seen)} kills: {seen.count('old')} old, {seen.count('new')} new",
                      file=sys.stderr)
