"""Packs sprites into one texture with straight alpha."""

import json
import struct

import numpy as np

from job import BakeError

SIDES = (256, 512, 1024, 2048)
# Cells are padded and lie on a grid, so that neighbours stay apart in the first two mipmap levels.
PADDING = 2
GRID = 4
BLEED = 4


def build(folder, sprites):
    cells = {sprite.name: pad(bleed(np.array(sprite.image))) for sprite in sprites}
    sizes = {name: (cell.shape[1], cell.shape[0]) for name, cell in cells.items()}
    for side in SIDES:
        if (places := pack(sizes, side)) is not None:
            break
    else:
        share = sum(width * height for width, height in sizes.values()) / side**2
        raise BakeError(folder, f"the sprites ({share:.0%} of its area) overflow the atlas; lower a data-scale")

    pixels = np.zeros((side, side, 4), np.uint8)
    for name, (x, y) in places.items():
        pixels[y : y + sizes[name][1], x : x + sizes[name][0]] = cells[name]
    # Not compressed: decoding a PNG of this size would take longer than all the rest of the loading.
    texture = struct.pack("<2i", side, side) + pixels.tobytes()

    entries = {
        name: {"rect": [at + PADDING for at in places[name]] + list(image.size), "size": size, "border": border}
        for name, image, size, border in sprites
    }
    return {"atlas.rgba": texture, "atlas.json": json.dumps(entries).encode()}


def bleed(pixels):
    """Spreads colour into the clear texels, which filtering would otherwise mix in as black."""
    filled = pixels[..., 3] > 0
    if not filled.any():
        return pixels
    pixels[~filled, :3] = pixels[filled, :3].mean(axis=0)
    for _ in range(BLEED):
        for colours, known in ((pixels, filled), (pixels.swapaxes(0, 1), filled.T)):
            for target, origin in ((np.s_[1:], np.s_[:-1]), (np.s_[:-1], np.s_[1:])):
                reached = known[origin] & ~known[target]
                colours[target][reached, :3] = colours[origin][reached, :3]
                known[target] |= reached
    return pixels


def pad(pixels):
    """Repeats the edges outwards, so that a stretched sprite is solid up to its rim."""
    margins = [(PADDING, PADDING + -(length + 2 * PADDING) % GRID) for length in pixels.shape[:2]]
    return np.pad(pixels, margins + [(0, 0)], mode="edge")


def pack(sizes, side):
    """{name: (x, y)}, tallest first, each in the highest free rectangle that holds it; None if they do not fit."""
    free = [(0, 0, side, side)]  # left, top, right, bottom; they overlap, each being as large as it can
    places = {}
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        spots = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if not spots:
            return None
        y, x = min(spots)
        places[name] = (x, y)
        parts = {part for room in free for part in around(room, (x, y, x + width, y + height))}
        free = [part for part in parts if not any(other != part and contains(other, part) for other in parts)]
    return places


def around(room, used):
    """The largest rectangles that are left of `room` beside `used`."""
    left, top, right, bottom = room
    if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
        return [room]
    parts = [(left, top, used[0], bottom), (used[2], top, right, bottom)]
    parts += [(left, top, right, used[1]), (left, used[3], right, bottom)]
    return [part for part in parts if part[0] < part[2] and part[1] < part[3]]


def contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]
