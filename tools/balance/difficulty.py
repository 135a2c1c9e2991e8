#!/usr/bin/env python3
"""Checks that the game is not trivial: the idle pilot earns three stars only where any win gives them, and the auto
pilot without upgrades cannot get through the third zone. With --bosses, times each boss fight at given upgrades.

    tools/balance/difficulty.py [--drive build/torvane-drive] [--jobs 3] [--seed 1] [--bosses K]

Exits with 1 when a check fails.
"""

import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = range(1, 82)
THIRD_ZONE = range(41, 61)
BOSS_LEVELS = [20, 40, 60, 80, 81]


def play(drive, arguments):
    output = subprocess.run([drive, *arguments], check=True, capture_output=True, text=True).stdout
    return json.loads(output.strip().splitlines()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build" / "torvane-drive"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--bosses", type=int, metavar="K", help="time the boss fights with upgrades at K")
    options = parser.parse_args()

    ledger = play(options.drive, ["--coin-ledger"])
    free = {level["level"] for level in ledger["levels"] if level["three_star_coins"] == 0}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        if options.bosses is not None:
            runs = {level: pool.submit(play, options.drive, ["--level", str(level), "--upgrades", str(options.bosses),
                                                            "--seed", options.seed, "--seconds", "1200"])
                    for level in BOSS_LEVELS}
            for level, run in runs.items():
                report = run.result()
                print(f"boss level {level}: {report['outcome']} after {report['level_complete_at']} s")
            return

        idle = {level: pool.submit(play, options.drive, ["--level", str(level), "--pilot", "idle", "--seed",
                                                         options.seed]) for level in LEVELS}
        bare = {level: pool.submit(play, options.drive, ["--level", str(level), "--seed", options.seed])
                for level in THIRD_ZONE}
        for level, run in idle.items():
            report = run.result()
            print(f"idle, level {level}: {report['outcome']}, {report['stars']} stars")
            if report["stars"] == 3 and level not in free:
                failures.append(f"the idle pilot earns three stars in level {level}")
        lost = []
        for level, run in bare.items():
            report = run.result()
            print(f"auto without upgrades, level {level}: {report['outcome']}")
            if report["outcome"] != "won":
                lost.append(level)
        if not lost:
            failures.append("the auto pilot gets through the third zone without upgrades")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
