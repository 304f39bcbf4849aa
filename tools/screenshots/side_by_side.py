"""Usage: side_by_side.py OUTPUT SHOT...  Lays portrait screenshots in a row, with rounded corners, in a small PNG."""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

SHOT_SIZE = (360, 640)
GAP = 16
CORNER_RADIUS = 20
MAX_BYTES = 1_000_000


def card(path):
    shot = Image.open(path).convert("RGB")
    mask = Image.new("L", shot.size)
    radius = CORNER_RADIUS * shot.width / SHOT_SIZE[0]
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, *shot.size), radius, fill=255)
    # The two lowest bits of each colour cannot be seen, and compress badly.
    small = shot.resize(SHOT_SIZE, Image.Resampling.LANCZOS).point(lambda value: value & ~3 | 2)
    small.putalpha(mask.resize(SHOT_SIZE, Image.Resampling.BOX))
    return small


def main(output, *shots):
    step = SHOT_SIZE[0] + GAP
    row = Image.new("RGBA", (step * len(shots) - GAP, SHOT_SIZE[1]))
    for index, path in enumerate(shots):
        row.paste(card(path), (index * step, 0))
    output.parent.mkdir(parents=True, exist_ok=True)
    row.save(output, optimize=True)
    if output.stat().st_size > MAX_BYTES:
        sys.exit(f"{output} is larger than {MAX_BYTES} bytes")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
