#!/usr/bin/env python3
"""Draws docs/balance.png: what each level pays at worst against its star thresholds, what the campaigns collected
there, and how often the campaign played each level.

    tools/balance/plot_balance.py [--drive build/torvane-drive] [--campaign REPORT.json ...] [-o docs/balance.png]

A campaign report is the last line that `torvane-drive --campaign --seed S` prints. Without one, the lower panel is
left empty.
"""

import argparse
import json
import pathlib
import statistics
import subprocess

from PIL import Image, ImageDraw, ImageFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
LEVELS = 81
WIDTH, PANEL, MARGIN = 1800, 420, 80
PAY, THREE, TWO, COLLECTED = (70, 130, 200), (200, 60, 50), (240, 170, 40), (220, 70, 170)
SEED_COLOURS = [(60, 140, 80), (120, 80, 170), (30, 150, 170)]


def last_json_line(text):
    return json.loads(text.strip().splitlines()[-1])


def font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


class Panel:
    def __init__(self, draw, top, most, title, unit):
        self.draw, self.top, self.most = draw, top, max(most, 1)
        self.left, self.right, self.bottom = MARGIN, WIDTH - 30, top + PANEL
        self.step = (self.right - self.left) / LEVELS
        draw.text((self.left, top - 60), title, fill="black", font=font(24))
        for tick in range(6):
            value = self.most * tick / 5
            y = self.y(value)
            draw.line([(self.left, y), (self.right, y)], fill=(225, 225, 225))
            label = f"{value:.0f}" if unit == "" else f"{value:.1f}{unit}"
            draw.text((8, y - 9), label, fill="black", font=font(15))
        for level in range(1, LEVELS + 1, 5):
            draw.text((self.x(level) - 6, self.bottom + 6), str(level), fill="black", font=font(15))
        draw.line([(self.left, self.bottom), (self.right, self.bottom)], fill="black")

    def x(self, level):
        return self.left + (level - 0.5) * self.step

    def y(self, value):
        return self.bottom - (self.bottom - self.top) * min(value, self.most) / self.most

    def bar(self, level, value, colour, share=1.0, offset=0.0):
        width = self.step * 0.8 * share
        left = self.x(level) - self.step * 0.4 + offset * width
        self.draw.rectangle([left, self.y(value), left + width - 1, self.bottom], fill=colour)

    def mark(self, level, value, colour):
        self.draw.line([(self.x(level) - self.step * 0.5, self.y(value)), (self.x(level) + self.step * 0.5,
                                                                             self.y(value))], fill=colour, width=3)

    def legend(self, entries):
        x = self.left
        for label, colour in entries:
            self.draw.rectangle([x, self.top - 12, x + 18, self.top + 6], fill=colour)
            self.draw.text((x + 24, self.top - 14), label, fill="black", font=font(17))
            x += 24 + self.draw.textlength(label, font=font(17)) + 24


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default=str(ROOT / "build" / "torvane-drive"))
    parser.add_argument("--campaign", nargs="*", default=[], help="campaign reports, one a seed, named by file")
    parser.add_argument("-o", "--out", default=str(ROOT / "docs" / "balance.png"))
    options = parser.parse_args()

    ledger = last_json_line(subprocess.run([options.drive, "--coin-ledger"], check=True, capture_output=True,
                                           text=True).stdout)
    campaigns = [last_json_line(pathlib.Path(path).read_text()) for path in options.campaign]
    names = [pathlib.Path(path).stem for path in options.campaign]

    image = Image.new("RGB", (WIDTH, 2 * PANEL + 290), "white")
    draw = ImageDraw.Draw(image)

    levels = ledger["levels"]
    shares = [level["unlucky_pay"] / level["three_star_coins"] for level in levels if level["three_star_coins"]]
    top = Panel(draw, 90, 3.0, "Worst-case pay of each level, as a share of its third star (levels that give "
                "three stars for any win are left out)", "x")
    top.legend([("pay at worst", PAY), ("third star", THREE), ("second star", TWO),
                ("collected in a won play of the campaigns, median", COLLECTED), ("10% spare", (0, 0, 0))])
    for level in levels:
        if level["three_star_coins"]:
            top.bar(level["level"], level["unlucky_pay"] / level["three_star_coins"], PAY)
            top.mark(level["level"], 1.0, THREE)
            top.mark(level["level"], level["two_star_coins"] / level["three_star_coins"], TWO)
            won = [coins for c in campaigns for coins in c.get("won_coins", {}).get(str(level["level"]), [])]
            if won:
                top.mark(level["level"], statistics.median(won) / level["three_star_coins"], COLLECTED)
    draw.line([(top.left, top.y(1.1)), (top.right, top.y(1.1))], fill="black", width=1)
    needs = sorted(1 / share for share in shares)
    draw.text((top.left + 10, top.bottom + 30), f"lowest share {min(shares):.2f}, highest {max(shares):.2f}; the third"
              f" star needs {needs[0]:.2f} to {needs[-1]:.2f} of the pay, {statistics.median(needs):.2f} in the median",
              fill="black", font=font(17))

    most_plays = max([max(c.get("plays", {}).values(), default=0) for c in campaigns], default=1)
    bottom = Panel(draw, PANEL + 230, max(5, -(-most_plays // 5) * 5), "Plays of each level in the campaign, one colour a seed",
                   "")
    bottom.legend([(f"{name}: {sum(c.get('plays', {}).values())} plays, {c.get('total_stars')} stars, "
                    f"{c.get('outcome')}", SEED_COLOURS[i % 3]) for i, (name, c) in enumerate(zip(names, campaigns))])
    for i, campaign in enumerate(campaigns):
        for level, plays in campaign.get("plays", {}).items():
            bottom.bar(int(level), plays, SEED_COLOURS[i % 3], 1 / max(len(campaigns), 1), i)
    if not campaigns:
        draw.text((bottom.left + 20, bottom.top + 40), "no campaign report given", fill="black", font=font(20))
    image.save(options.out)
    print(options.out)


if __name__ == "__main__":
    main()
