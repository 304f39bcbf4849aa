#!/usr/bin/env python3
"""Lays sprites out side by side with their names, to judge them as a family."""

import argparse
import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from sprite_kit.drawings import Library

WIDTH = 1600
GAP = 20


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("pattern", nargs="?", default="", help="a regular expression for the sprites' paths")
    parser.add_argument("--zoom", type=float, default=1, help="pixels per canvas unit")
    parser.add_argument("--background", default="#F5E3C0")
    arguments = parser.parse_args()
    library = Library(Path(__file__).parents[2] / "content/sprites")
    names = [name for name, path in library.sprites.items() if re.search(arguments.pattern, str(path))]
    with ThreadPoolExecutor() as pool:
        sprites = list(pool.map(lambda name: library.sprite(name, arguments.zoom), names))

    placed, x, y, bottom = [], GAP, GAP, GAP
    for sprite in sprites:
        if x + sprite.image.width > WIDTH:
            x, y = GAP, bottom
        placed.append((sprite, x, y))
        x += max(sprite.image.width, 100) + GAP
        bottom = max(bottom, y + sprite.image.height + GAP)

    sheet = Image.new("RGBA", (WIDTH, bottom), arguments.background)
    for sprite, x, y in placed:
        sheet.alpha_composite(sprite.image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + sprite.image.height), sprite.name.removeprefix("Icon_"), "#3B2A3F")
    sheet.save(arguments.output)


if __name__ == "__main__":
    main()
