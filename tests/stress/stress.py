"""Tries to break the game from outside. See docs/robustness.md; scripts/stress runs the long forms."""

import argparse
import importlib
import os
import sys
import tempfile
import time
from pathlib import Path

from rig import Rig, Fault

SUITES = ["kills", "monkey", "fuzz", "profiles", "machine", "repeat"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bin", type=Path, help="the folder of the programs")
    parser.add_argument("suite", choices=SUITES)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()))
    parser.add_argument("--seed", type=int, default=1, help="the first seed")
    parser.add_argument("--share", type=float, default=1, help="run only so much of a long form")
    parser.add_argument("--only", default="", help="run only the cases whose names contain this")
    options = parser.parse_args()

    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="nerilo-stress-") as scratch:
        rig = Rig(options, Path(scratch))
        try:
            figures = importlib.import_module(options.suite).run(rig)
        except Fault as fault:
            sys.exit(f"{options.suite}: {fault}")
    print(f"{options.suite}: {figures}; {rig.faults} faults; {time.monotonic() - start:.0f} s")
    sys.exit(1 if rig.faults else 0)


if __name__ == "__main__":
    main()
