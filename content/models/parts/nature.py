"""Ground, shores, plants and rocks."""

import random

from model_kit import *
from parts import plan
from parts.palette import *

BEACH_WIDTH = 1.2


def shore(edge, grass, closed):
    """From the edge of the grass down to the water, and on as the skirt that gives the sea its shallows and foam."""
    level = plan.WATER_LEVEL
    bank = ribbon(
        edge,
        [
            (0, grass, 0),
            (-0.12, shade(grass, 0.3), -0.16),
            (-0.12, shade(SAND, 0.15), -0.16),
            (-0.4, SAND, -0.24),
            (0.25 - BEACH_WIDTH, SAND, level + 0.08),
            (-BEACH_WIDTH - 0.1, shade(SAND, 0.14), level - 0.03),
        ],
        closed,
    )
    return bank + shallows(inset(edge, -BEACH_WIDTH, closed), 3.4, closed)


def shallows(waterline, width, closed=True):
    stripes = [(0.3, WHITE), (0, WHITE), (-width, BLACK)]
    return ribbon(waterline, stripes, closed).using("Shore").at(y=plan.WATER_LEVEL)


def bare_patch(radius, colour, seed, depth=None):
    """Trodden ground: a flat spot with an uneven edge."""
    return flat(smooth(wobble(circle(radius, 8, depth), 0.14, seed), closed=True), colour).at(y=plan.ROAD_LEVEL)


def pond(outline, water, rim=SAND):
    """Let into the ground, by the look of its banks: it lies just above."""
    deep = inset(outline, 0.7)
    stripes = [(-0.35, rim), (-0.08, rim), (0, shade(rim, 0.4)), (0, tint(water, 0.45)), (0.7, water)]
    return (ribbon(outline, stripes, closed=True) + flat(deep, water)).at(y=plan.PAVING_LEVEL)


def lily_pad(flowering=False):
    pad = flat([(0, 0), *circle(0.24, 7)[:-1]], LEAF).at(y=plan.MAT_LEVEL)
    return pad + lathe([(0.03, 0.03, BLOSSOM), (0.13, 0.14, WHITE), (0, 0.1, GOLD)], BLOSSOM, 5) if flowering else pad


def rock(size, seed, colour=STONE):
    lump = blob(size, shade(colour, 0.3), tint(colour, 0.3), seed, 6, 4, 0.2)
    return lump.scale(1.15, 0.8, 0.95).turn(seed * 47).at(y=0.25 * size)


def sea_rock(size, seed):
    return rock(size, seed).at(y=plan.WATER_LEVEL) + shallows(circle(0.95 * size, 7), 0.7 + size)


def bush(colour, seed, size=0.5):
    def puff(radius):
        return blob(radius, shade(colour, 0.45), tint(colour, 0.18), seed, 7, 4, 0.08).at(y=0.55 * radius)

    return (puff(size) + puff(0.68 * size).at(0.9 * size)).turn(seed * 67)


def tree(colour, seed, detailed=True):
    """A crown of puffs, about three units tall. Only the side that the camera sees has any, so it must not be turned."""
    dice = random.Random(seed)
    trunk = tube([(0, 0, 0), (0.04, 0.3, 0), (-0.06, 1.6, 0)], [0.3, 0.16, 0.12], TIMBER)

    def puff(radius, light):
        sides, rows = (8, 4) if detailed else (6, 4)
        return blob(
            radius, shade(colour, 0.36 - light), tint(colour, 0.14 + light), dice.randrange(999), sides, rows, 0.06
        )

    crown = puff(1.0, 0.05).scale(1.05, 0.8, 1.05).at(y=2.15)
    for angle in (45, 100, 170, 225) if detailed else (60, 210):
        crown += puff(dice.uniform(0.52, 0.7), 0).at(0.92, dice.uniform(1.7, 1.95)).turn(angle + dice.uniform(-14, 14))
    if detailed:
        crown += puff(0.56, 0.2).at(dice.uniform(-0.4, 0.1), 2.68, dice.uniform(-0.4, 0.1))
    return trunk + crown


def fir(colour, seed):
    tiers = group(
        lathe(
            [(radius, y, shade(colour, 0.25)), (0.55 * radius, y + 0.45, colour), (0, y + 1.25, tint(colour, 0.35))],
            colour,
            7,
        ).turn(25 * y)
        for radius, y in ((1.1, 0.55), (0.85, 1.3), (0.58, 2.0))
    )
    return (lathe([(0.2, 0), (0.14, 0.7)], TIMBER, 5) + tiers).turn(seed * 31)


def cloud_pine(colour=PINE):
    """A garden pine, clipped into flat pads."""
    trunk = tube([(0, 0, 0), (0.25, 0.6, 0), (-0.2, 1.25, 0), (0.05, 2, 0)], [0.2, 0.14, 0.11, 0.07], TIMBER)
    pads = ((0.05, 2.05, 0, 0.62), (-0.75, 1.4, 0.1, 0.55), (0.8, 1.05, -0.1, 0.5))
    return trunk + group(
        rod((0, y - 0.3, 0), (x, y, z), 0.06, TIMBER)
        + blob(radius, shade(colour, 0.4), tint(colour, 0.25), i, 8, 4, 0.06).scale(1, 0.5, 1).at(x, y, z)
        for i, (x, y, z, radius) in enumerate(pads)
    )


def leaf(length, width, colour, droop=0.3):
    """Grows from the origin towards +Z."""
    rows = [
        [(-w, y * length, z * length), (w, y * length, z * length)]
        for w, y, z in ((0.01, 0, 0), (width, 0.22, 0.5), (0.01, 0.22 - droop, 1))
    ]
    return skin(rows, [shade(colour, 0.2), colour, tint(colour, 0.3)], closed=False, outside=(0, 1, 0)).two_sided()


def palm(seed):
    trunk = tube([(0, 0, 0), (0.15, 1.1, 0), (0.55, 2.3, 0)], [0.2, 0.14, 0.11], WOOD)
    fronds = group(leaf(1.35, 0.3, LEAF, 0.45).turn(angle, -8 - angle % 20) for angle in range(0, 360, 52))
    return (trunk + fronds.at(0.55, 2.3)).turn(seed * 71)


def bamboo(seed):
    dice = random.Random(seed)

    def cane(height):
        joints = spread(0, height, 5)
        stem = lathe([(0.06, y, (LEAF, BAMBOO)[i % 2]) for i, y in enumerate(joints)], BAMBOO, 4)
        leaves = group(leaf(0.65, 0.1, LEAF).turn(dice.uniform(0, 360)).at(y=y) for y in joints[2:] + joints[3:])
        return (stem + leaves).turn(0, dice.uniform(-6, 6), dice.uniform(-6, 6))

    return group(cane(dice.uniform(1.7, 2.6)).on(point) for point in wobble(circle(0.32, 4), 0.4, seed))


def tuft(colour, height=0.3, tip=None):
    """Three blades that face the camera."""
    blade = skin(
        [[(-0.055, 0, 0), (0.055, 0, 0)], [(0, height, 0.3 * height)] * 2],
        [colour, tip or tint(colour, 0.35)],
        closed=False,
        outside=(0, 0, -1),
    )
    return group(blade.turn(45, 0, lean) for lean in (-32, 2, 30))


def reeds(seed):
    dice = random.Random(seed)
    cattail = rod((0, 0, 0), (0, 0.8, 0), 0.02, LEAF, 3) + lathe([(0.055, 0.75), (0.055, 1), (0, 1.05)], TIMBER, 4)
    return tuft(LEAF, 0.8) + group(cattail.turn(0, dice.uniform(-14, 14), lean) for lean in (-12, 10))


def flowers(colour, seed):
    dice = random.Random(seed)
    bloom = disc(0.095, colour, 5) + disc(0.04, GOLD, 3).at(y=0.005)
    return tuft(LEAF, 0.22) + group(
        bloom.on(point, dice.uniform(0.1, 0.2)) for point in wobble(circle(0.27, 3), 0.5, seed)
    )
