#!/usr/bin/env python3
"""Lays out the campaign's levels in data/levels/. The same script always writes the same files; see docs/levels.md."""

import argparse
from pathlib import Path

from campaign import Campaign
from document import write_level
from sheet import write_sheet

LEVELS_PER_SHEET = 96


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parents[2] / "data/levels")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="also draw contact sheets into this folder")
    arguments = parser.parse_args()

    levels = list(Campaign().levels())
    arguments.out.mkdir(parents=True, exist_ok=True)
    for number, level in levels:
        (arguments.out / f"{number}.json").write_text(write_level(level))
    if arguments.sheets:
        arguments.sheets.mkdir(parents=True, exist_ok=True)
        for start in range(0, len(levels), LEVELS_PER_SHEET):
            write_sheet(levels[start:start + LEVELS_PER_SHEET], arguments.sheets / f"levels_{start + 1}.png")


if __name__ == "__main__":
    main()
