#!/usr/bin/env python3
"""Plays the whole game once for each seed, prints what was measured and plots the first run. See docs/balance.md."""

import argparse
import json
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from plot import income_plot

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = "autoplay until 3 max\nautoplay 3600\n"
LEVELS = (1, 2, 3)
# A restaurant is steady over this many minutes if its header grew by less than this factor.
STEADY_MINUTES, STEADY_GROWTH = 5, 1.3


class Run:
    """What autoplay printed."""

    def __init__(self, output):
        lines = [json.loads(line) for line in output.splitlines()]
        self.milestones = [line for line in lines if "milestone" in line]
        self.minutes = [line for line in lines if "header" in line]

    def reached(self, prefix):
        """The game minute of each milestone that begins so."""
        return [line["seconds"] / 60 for line in self.milestones if line["milestone"].startswith(prefix)]

    def start_of(self, level):
        return self.reached(f"level {level} rank")[0]

    def longest(self, stretch, level):
        return max(minute[stretch] for minute in self.minutes if minute["level"] == level)

    def header_ratios(self):
        """Header over bills, for every steady stretch."""
        for window in zip(*(self.minutes[start:] for start in range(STEADY_MINUTES))):
            headers = [minute["header"] for minute in window]
            if max(headers) < STEADY_GROWTH * min(headers):
                yield sum(headers) / sum(minute["earned"] for minute in window)


def _no_choice(level, limit):
    name = f"longest with nothing to buy or claim, level {level} (s)"
    return name, 0, limit, lambda run: run.longest("no_choice", level)


# name, least, most, measure
TARGETS = [
    ("first bill paid (min)", 0, 3, lambda run: run.reached("first bill")[0]),
    ("level 2 bought (min)", 20, 40, lambda run: run.start_of(2)),
    ("level 3 bought (min later)", 60, 120, lambda run: run.start_of(3) - run.start_of(2)),
    ("top rank of level 3 (min later)", 120, 240, lambda run: run.reached("level 3 rank")[-1] - run.start_of(3)),
    _no_choice(1, 60),
    _no_choice(2, 180),
    _no_choice(3, 300),
    ("header / steady bills, lowest", 0.5, 2, lambda run: min(run.header_ratios())),
    ("header / steady bills, highest", 0.5, 2, lambda run: max(run.header_ratios())),
    ("levels with every quest done", 3, 3, lambda run: sum(len(run.reached(f"level {n} all")) for n in LEVELS)),
    ("recipes learnt", 13, 13, lambda run: len(run.reached("learnt"))),
    ("managers hired", 7, 7, lambda run: len(run.reached("hired"))),
]


def play(playtest, seed):
    result = subprocess.run([playtest, "--seed", str(seed), "-"], input=SCRIPT, stdout=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"seed {seed} did not play through")
    return Run(result.stdout)


def print_row(*cells):
    print("|", " | ".join(cells), "|")


def print_targets(seeds, runs):
    """Prints a Markdown table with the misses in bold, and returns whether there are none."""
    print_row("", "target", *(f"seed {seed}" for seed in seeds))
    print_row(*["---"] * (2 + len(seeds)))
    all_met = True
    for name, least, most, measure in TARGETS:
        values = [measure(run) for run in runs]
        met = [least <= value <= most for value in values]
        cells = (f"{value:.3g}" if is_met else f"**{value:.3g}**" for value, is_met in zip(values, met))
        print_row(name, f"{least} to {most}" if least < most else str(most), *cells)
        all_met &= all(met)
    return all_met


def print_narrowest_links(runs):
    for level in LEVELS:
        links = Counter(minute["narrowest"] for run in runs for minute in run.minutes if minute["level"] == level)
        shares = ", ".join(f"{link} {count / links.total():.0%}" for link, count in links.most_common())
        print(f"- Narrowest link on level {level}: {shares}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=ROOT / "build/release/bin/playtest")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--plot", type=Path, help="the SVG file to write")
    options = parser.parse_args()

    with ThreadPoolExecutor(options.jobs) as pool:
        runs = list(pool.map(lambda seed: play(options.playtest, seed), options.seeds))
    if options.plot:
        options.plot.write_text(income_plot(runs[0].minutes, runs[0].milestones))
    all_met = print_targets(options.seeds, runs)
    print()
    print_narrowest_links(runs)
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
