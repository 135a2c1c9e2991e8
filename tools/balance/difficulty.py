#!/usr/bin/env python3
"""Checks that the game is not trivial: the idle pilot earns three stars only where any win gives them, and the auto
pilot without upgrades cannot get through the third zone. With --bosses, times each boss fight at given upgrades.
With --campaign, checks instead that each campaign won every level in which a bird flies alone.

    tools/balance/difficulty.py [--drive build/torvane-drive] [--jobs 3] [--seed 1] [--bosses K]
    tools/balance/difficulty.py --campaign CAMPAIGN.json ...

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


def check_lone_birds(ledger, paths):
    """Whether every campaign won each level whose squad is a single bird; prints the wins and plays of each."""
    lone = {level["level"]: level["squad"][0] for level in ledger["levels"] if len(level["squad"]) == 1}
    failures = 0
    for path in paths:
        campaign = json.loads(pathlib.Path(path).read_text().strip().splitlines()[-1])
        tally = []
        for level, bird in lone.items():
            wins = len(campaign.get("won_coins", {}).get(str(level), []))
            plays = campaign["plays"].get(str(level), 0)
            tally.append(f"{level} {bird} {wins}/{plays}")
            if wins == 0:
                print(f"{path}: {bird} never won level {level}, alone, in {plays} plays", file=sys.stderr)
                failures += 1
        print(f"{path}, levels of a lone bird, wins/plays: " + ", ".join(tally))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build" / "torvane-drive"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--bosses", type=int, metavar="K", help="time the boss fights with upgrades at K")
    parser.add_argument("--campaign", nargs="+", metavar="REPORT", help="the last lines of campaigns, one a file")
    options = parser.parse_args()

    ledger = play(options.drive, ["--coin-ledger"])
    if options.campaign:
        sys.exit(check_lone_birds(ledger, options.campaign))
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
