#!/usr/bin/python3
"""Builds content/ into the folders and formats that the game reads."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True
# Jobs already fill every core, and one thread keeps floating-point sums in one order.
os.environ["OPENBLAS_NUM_THREADS"] = os.environ["OMP_NUM_THREADS"] = "1"

from workshop import runner


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder to build into")
    parser.add_argument("--only", metavar="PATTERN", help="build only the jobs whose name holds this text or glob")
    parser.add_argument("--content", type=Path, default=runner.PROJECT / "content", help="folder of the sources")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="number of jobs to run at once")
    options = parser.parse_args()

    jobs, errors = runner.collect_jobs(options.content.resolve(), options.out.resolve())
    errors += runner.build(jobs, options.out.resolve(), options.only, options.jobs, prune=not errors)
    for error in dict.fromkeys(errors):
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
