#!/usr/bin/env python3
"""Fits the enemies' coin values to the levels' star thresholds.

Every level that does not give three stars for any win must pay its third star with 10% to spare when its random
fillers draw as in an unlucky play (their pay UNLUCKY standard deviations below its mean): the coin audit of the
tests holds it to that. A player collects less than a level pays, though: enemies flee and coins fall out of
reach. COLLECTED holds, for each level, the share of its pay that the campaign's pilot collected in a won play (the
median of all its won plays over the seeds). The fit aims each level at a third star that needs AIM of what it pays,
or REACH of what a player collects there where that is less, and holds it to a star that needs no more than
FULL_REACH of what a player collects. Coins are whole numbers, at least 1, and follow hit points where the thresholds
leave them free. Bosses keep their coins: no boss level has a third-star threshold.

    tools/balance/fit_coins.py [--drive build/torvane-drive] [--write | --check]
    tools/balance/fit_coins.py --measure CAMPAIGN.json ...

Prints the fit. --write puts the coins into content/definitions; --check fails when a single step of one coin
would fit better than what the definitions hold. --measure writes COLLECTED from campaign reports, the last line
of `torvane-drive --campaign --seed S`.
"""

import argparse
import json
import math
import pathlib
import re
import subprocess
import sys

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFINITIONS = ROOT / "content" / "definitions"

# The third star needs this share of what a level pays, or this share of what a player collects there if less,
# and never more than FULL_REACH of what a player collects.
AIM = 0.85
REACH = 0.92
FULL_REACH = 0.97
# The coin audit's 10% to spare, and a little more, so that a coin rounded down does not break it.
LEAST_SHARE = 1.12
COLLECTED = pathlib.Path(__file__).with_name("collected.json")
UNLUCKY = 2.326  # One play in a hundred draws worse.
# How much a coin that strays from a hundredth of its hit points costs, against a level's share of pay.
PRIOR_WEIGHT = 0.02
HIT_POINTS_PER_COIN = 100
BOSSES = {"aimingCockBoss", "aimingCockBossFinal", "bossFat", "bossFatFinal", "seaBoss", "seaBossFinal", "finalBoss"}


def read_ledger(drive):
    output = subprocess.run([drive, "--coin-ledger"], check=True, capture_output=True, text=True).stdout
    return json.loads(output.strip().splitlines()[-1])


def kill_pay(coin):
    return math.floor(coin)


def bar_pay(coin):
    return math.floor(3 * coin) + 1


class Model:
    def __init__(self, ledger, collected):
        self.levels = [level for level in ledger["levels"] if level["three_star_coins"] > 0]
        # What each level's pay should be, as a share of its third star, and what it must at least be.
        reach = np.array([min(1.0, collected.get(str(level["level"]), 1.0)) for level in self.levels])
        self.targets = 1 / np.minimum(AIM, REACH * reach)
        self.floors = np.maximum(LEAST_SHARE, 1 / (FULL_REACH * reach))
        self.enemies = ledger["enemies"]
        self.fixed = {name: e["coin"] for name, e in self.enemies.items() if name in BOSSES or name == "dummy"}
        names = set()
        for level in self.levels:
            names.update(level["kills"])
            for bar in level["gold_bars"]:
                names.update(bar)
            for filler in level["fillers"]:
                names.update(option["enemy"] for option in filler["options"])
        self.names = sorted(name for name in names if name not in self.fixed)
        self.index = {name: i for i, name in enumerate(self.names)}
        self.prior = np.array([max(1.0, self.enemies[n]["hp"] / HIT_POINTS_PER_COIN) for n in self.names])
        self.thresholds = np.array([level["three_star_coins"] for level in self.levels], dtype=float)

    def coin(self, name, coins):
        return self.fixed[name] if name in self.fixed else coins[self.index[name]]

    def pay(self, coins):
        """What each level pays at worst."""
        pays = []
        for level in self.levels:
            pay = math.floor(level["loose_coins"])
            pay += sum(count * kill_pay(self.coin(name, coins)) for name, count in level["kills"].items())
            pay += sum(min(bar_pay(self.coin(name, coins)) for name in bar) for bar in level["gold_bars"])
            mean, variance = self.filler_pay(level, coins)
            pays.append(pay + math.floor(max(0.0, mean - UNLUCKY * math.sqrt(variance)) + 1e-9))
        return np.array(pays, dtype=float)

    def filler_pay(self, level, coins):
        """The mean and the variance of what the level's random fillers pay."""
        mean = variance = 0.0
        for filler in level["fillers"]:
            weights = sum(option["weight"] for option in filler["options"])
            values = [(option["weight"] / weights, self.choice_pay(option, coins)) for option in filler["options"]]
            draw_mean = sum(p * v for p, v in values)
            mean += filler["draws"] * draw_mean
            variance += filler["draws"] * max(0.0, sum(p * v * v for p, v in values) - draw_mean ** 2)
        return mean, variance

    def choice_pay(self, option, coins):
        coin = self.coin(option["enemy"], coins)
        return option["kills"] * kill_pay(coin) + (bar_pay(coin) if option["gold_bar"] else 0)

    def linear(self, coins):
        """Pay as A @ coins + b, with each gold bar at the member that is poorest for these coins, and the fillers'
        spread held at what it is for them."""
        rows = np.zeros((len(self.levels), len(self.names)))
        constants = np.zeros(len(self.levels))

        def add(row, name, times, plus=0.0):
            if name in self.fixed:
                constants[row] += times * self.fixed[name] + plus
            else:
                rows[row, self.index[name]] += times
                constants[row] += plus

        for row, level in enumerate(self.levels):
            constants[row] += level["loose_coins"]
            for name, count in level["kills"].items():
                add(row, name, count)
            for bar in level["gold_bars"]:
                add(row, min(bar, key=lambda name: bar_pay(self.coin(name, coins))), 3, 1)
            for filler in level["fillers"]:
                weights = sum(option["weight"] for option in filler["options"])
                for option in filler["options"]:
                    times = filler["draws"] * option["weight"] / weights
                    add(row, option["enemy"], times * option["kills"])
                    if option["gold_bar"]:
                        add(row, option["enemy"], times * 3, times)
            constants[row] -= UNLUCKY * math.sqrt(self.filler_pay(level, coins)[1])
        return rows, constants

    def misfit(self, coins):
        """The sum of squares that the fit makes small, or infinity where a level pays too little."""
        shares = self.pay(coins) / self.thresholds
        if np.any(shares < self.floors):
            return math.inf
        return float(np.sum((shares - self.targets) ** 2) + PRIOR_WEIGHT * np.sum((coins / self.prior - 1) ** 2))

    def relaxed(self):
        """The least-squares fit of real coins, with the floor of the spare held by ever heavier rows."""
        coins = self.prior.copy()
        weights = np.ones(len(self.levels))
        for _ in range(60):
            rows, constants = self.linear(coins)
            scaled = rows / self.thresholds[:, None]
            goal = self.targets - constants / self.thresholds
            floor = self.floors + 0.01 - constants / self.thresholds
            short = scaled @ coins < floor
            weights[short] *= 3
            target = np.where(short, floor, goal)
            system = np.vstack([scaled * np.sqrt(weights)[:, None], np.sqrt(PRIOR_WEIGHT) * np.diag(1 / self.prior)])
            wanted = np.concatenate([target * np.sqrt(weights), np.sqrt(PRIOR_WEIGHT) * np.ones(len(self.names))])
            free = np.ones(len(self.names), dtype=bool)
            for _ in range(len(self.names)):
                solution = np.full(len(self.names), 1.0)
                wanted_free = wanted - system[:, ~free] @ solution[~free]
                solution[free] = np.linalg.lstsq(system[:, free], wanted_free, rcond=None)[0]
                low = free & (solution < 1)
                if not low.any():
                    break
                free &= ~low
            if np.allclose(solution, coins, atol=1e-4):
                break
            coins = solution
        return coins

    def repaired(self, coins):
        """Whole coins, raised where a level still pays too little."""
        coins = np.maximum(1, np.round(coins))
        while True:
            shares = self.pay(coins) / self.thresholds
            if np.all(shares >= self.floors):
                return coins
            worst = int(np.argmin(shares / self.floors))
            best, best_gain = None, 0.0
            for i in range(len(self.names)):
                trial = coins.copy()
                trial[i] += 1
                gain = self.pay(trial)[worst] - self.pay(coins)[worst]
                if gain > best_gain:
                    best, best_gain = i, gain
            coins[best] += 1

    def polished(self, coins):
        """Steps of one coin up or down while any makes the fit better."""
        coins = coins.copy()
        current = self.misfit(coins)
        improved = True
        while improved:
            improved = False
            for i in range(len(self.names)):
                for step in (-1, 1):
                    trial = coins.copy()
                    trial[i] += step
                    if trial[i] < 1:
                        continue
                    value = self.misfit(trial)
                    if value < current - 1e-12:
                        coins, current, improved = trial, value, True
        return coins


def write_coins(coins_by_name):
    """Puts each enemy's coins into the properties of its own definition."""
    files = sorted(DEFINITIONS.rglob("*.toml"))
    texts = {path: path.read_text() for path in files}
    for name, coin in coins_by_name.items():
        value = f"{coin:.1f}"
        for path, text in texts.items():
            header = re.search(rf"^\[{re.escape(name)}\]\n", text, re.M)
            if not header:
                continue
            end = re.search(r"^\[", text[header.end():], re.M)
            stop = header.end() + (end.start() if end else len(text) - header.end())
            section = text[header.end():stop]
            properties = re.search(r"^properties = \{(.*)\}$", section, re.M)
            if properties and re.search(r"\bcoin = [-0-9.]+", properties.group(1)):
                body = re.sub(r"\bcoin = [-0-9.]+", f"coin = {value}", properties.group(1))
                section = section[:properties.start(1)] + body + section[properties.end(1):]
            elif properties:
                section = section[:properties.end(1)].rstrip() + f", coin = {value} " + section[properties.end(1):]
            else:
                like = re.search(r"^like = .*\n", section, re.M)
                at = like.end() if like else 0
                section = section[:at] + f"properties = {{ coin = {value} }}\n" + section[at:]
            texts[path] = text[:header.end()] + section + text[stop:]
            break
        else:
            raise SystemExit(f"no definition of {name}")
    for path, text in texts.items():
        if text != path.read_text():
            path.write_text(text)


def report(model, coins):
    pays = model.pay(coins)
    for level, pay, target in zip(model.levels, pays, model.targets):
        print(f"level {level['level']:2}: pays {int(pay):5} for {level['three_star_coins']:5}"
              f" ({pay / level['three_star_coins']:.2f}, aim {target:.2f})")
    needs = model.thresholds / pays
    print(f"the third star needs {np.min(needs):.2f}, {np.median(needs):.2f}, {np.max(needs):.2f} of the pay"
          " (least, median, most)")
    print("coins: " + ", ".join(f"{n} {int(c)}" for n, c in zip(model.names, coins)))
    print(f"misfit {model.misfit(coins):.4f}")


def measure(ledger, paths):
    """The share of each starred level's pay that a won play of it collected: the median of every won play of the
    campaigns, so that a level that took many tries counts them all and not only its luckiest."""
    campaigns = [json.loads(pathlib.Path(path).read_text().strip().splitlines()[-1]) for path in paths]
    collected = {}
    for level in ledger["levels"]:
        if level["three_star_coins"] == 0:
            continue
        shares = [coins / level["unlucky_pay"] for campaign in campaigns
                  for coins in campaign.get("won_coins", {}).get(str(level["level"]), [])]
        if shares:
            collected[str(level["level"])] = round(float(np.median(shares)), 2)
    COLLECTED.write_text(json.dumps(collected, indent=1) + "\n")
    print(f"{COLLECTED.name}: {len(collected)} levels, median {np.median(list(collected.values())):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build" / "torvane-drive"))
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--write", action="store_true")
    action.add_argument("--check", action="store_true")
    action.add_argument("--measure", nargs="+", metavar="CAMPAIGN")
    options = parser.parse_args()

    ledger = read_ledger(options.drive)
    if options.measure:
        measure(ledger, options.measure)
        return
    model = Model(ledger, json.loads(COLLECTED.read_text()))
    held = np.array([model.enemies[name]["coin"] for name in model.names])
    if options.check:
        polished = model.polished(held)
        if model.misfit(held) == math.inf or not np.array_equal(polished, held):
            report(model, polished)
            changed = [f"{n} {h:g} -> {p:g}" for n, h, p in zip(model.names, held, polished) if h != p]
            sys.exit("the coins are not the fit; run tools/balance/fit_coins.py --write: " + ", ".join(changed))
        print(f"the coins are the fit, misfit {model.misfit(held):.4f}")
        return

    fitted = model.polished(model.repaired(model.relaxed()))
    if model.misfit(held) < model.misfit(fitted):
        fitted = model.polished(held)
    report(model, fitted)
    if options.write:
        write_coins({name: int(coin) for name, coin in zip(model.names, fitted)})


if __name__ == "__main__":
    main()
