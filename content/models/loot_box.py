"""The loot box, a lacquered chest that faces -Z, and the stage that it is opened on."""

import random

from model_kit import *
from parts import buildings
from parts.palette import *

WIDTH, HEIGHT, DEPTH = 2.0, 0.95, 1.4
BAND = 0.62


def _treasure():
    """A glowing heap, low enough for the lid to close over it."""
    dice = random.Random(4)
    heap = dome(1, AMBER, 12).scale(WIDTH / 2 - 0.08, 0.26, DEPTH / 2 - 0.08)
    coin = cylinder(0.14, 0.04, AMBER, 10, top=tint(GOLD, 0.25)) + disc(0.085, GOLD, 10).at(y=0.045)
    gem = lathe([(0, -0.12), (0.16, 0.04), (0.16, 0.04), (0.1, 0.13), (0.1, 0.13, tint(GEM, 0.5)), (0, 0.13)], GEM, 6)
    spots = [
        (x + dice.uniform(-0.05, 0.05), z + dice.uniform(-0.05, 0.05))
        for x in spread(-0.7, 0.7, 7)
        for z in spread(-0.42, 0.42, 4)
    ]
    return heap + group(
        (gem if i in (5, 14, 20) else coin)
        .turn(0, 50 * z + dice.uniform(-22, 8), dice.uniform(-20, 20) - 22 * x)
        .at(x, 0.31 - 0.26 * x * x - 0.55 * z * z, z)
        for i, (x, z) in enumerate(spots)
    )


def _chest():
    rim = (
        group(box(WIDTH + 0.1, 0.15, 0.16, GOLD, 0.04).at(z=z * (DEPTH / 2 - 0.03)) for z in (-1, 1))
        + box(0.16, 0.15, DEPTH, GOLD, 0.04).at(WIDTH / 2 - 0.03).paired()
    ).at(y=HEIGHT - 0.13)
    feet = group(
        box(0.34, 0.3, 0.34, GOLD, 0.07).at(WIDTH / 2 - 0.12, 0, z * (DEPTH / 2 - 0.12)) for z in (-1, 1)
    ).paired()
    stud = ball(0.045, tint(GOLD, 0.5), 6, 4)
    band = box(0.22, HEIGHT - 0.15, DEPTH + 0.06, GOLD, 0.03).at(y=0.06) + group(
        stud.at(0, y, -DEPTH / 2 - 0.03) for y in (0.36, 0.64)
    )
    handle = tube(
        [(0, 0.62, -0.24), (0.1, 0.42, -0.2), (0.12, 0.36, 0), (0.1, 0.42, 0.2), (0, 0.62, 0.24)], 0.045, GOLD, 6
    ).at(WIDTH / 2)
    light = (
        buildings.slab(-WIDTH / 2 + 0.1, WIDTH / 2 - 0.1, -DEPTH / 2 + 0.1, DEPTH / 2 - 0.1, LAMPLIGHT)
        .using("Glow")
        .at(y=HEIGHT - 0.04)
    )
    walls = grounded(box(WIDTH, HEIGHT - 0.12, DEPTH, LACQUER, 0.06).at(y=0.06), 0.9)
    return walls + rim + feet + (band.at(BAND) + handle).paired() + light + _treasure().at(y=HEIGHT - 0.04)


def _vault(width, swell, colour):
    """A slice of the lid: half a barrel along X."""
    arc = [(z, y) for z, y in circle(DEPTH / 2 + swell, 24, 0.55 + swell) if y > 0]
    arc = [(arc[0][0], 0), *arc, (arc[-1][0], 0)]
    shell = skin([[(x, y, z) for z, y in arc] for x in (-width / 2, width / 2)], [colour] * 2, closed=False)
    return shell + prism(arc, 0.01, shade(colour, 0.1)).turn(90).at(width / 2).paired()


def _lid():
    """Hinged at the origin, along its back edge."""
    clasp = (
        lathe(
            [
                (0.3, 0),
                (0.3, 0.07),
                (0.24, 0.11),
                (0.24, 0.11, NORI),
                (0.2, 0.12),
                (0.2, 0.12, WHITE),
                (0.1, 0.13),
                (0.1, 0.13, SALMON),
                (0, 0.15),
            ],
            GOLD,
            16,
        )
        .turn(x=-90)
        .at(0, -0.02, -DEPTH / 2 - 0.05)
    )
    lining = box(WIDTH - 0.24, 0.02, DEPTH - 0.24, shade(LACQUER, 0.5)).at(y=-0.012)
    shape = (
        _vault(WIDTH, 0, LACQUER)
        + _vault(0.22, 0.04, GOLD).at(BAND).paired()
        + box(WIDTH + 0.1, 0.13, DEPTH + 0.1, GOLD, 0.04)
        + lining
        + clasp
    )
    return shape.at(z=-DEPTH / 2)


def _squashed(amount):
    return (1 + amount / 2, 1 - amount, 1 + amount / 2)


def _appear(t):
    fall = min(t / 0.45, 1)
    squash = keyed(t, (0, -0.2), (0.43, -0.2), (0.55, 0.28), (0.75, -0.1), (0.9, 0.04), (1, 0))
    return {"Chest": Pose(y=-50 * (1 - fall), move=(0, 9 * (1 - fall * fall), 0), size=_squashed(squash))}


def _wait(t):
    rattle = pulse(t, 0.6, 0.95, 0.08)
    return {
        "Chest": Pose(z=2.5 * rattle * wave(t, 10), size=_squashed(0.015 * wave(t, 2))),
        "Lid": Pose(4 * rattle * abs(wave(t, 10))),
    }


def _open(t):
    squash = keyed(t, (0, 0), (0.25, 0.25), (0.45, -0.2), (0.7, 0.08), (1, 0))
    return {
        "Chest": Pose(move=(0, 0.35 * pulse(t, 0.28, 0.72, 0.2), 0), size=_squashed(squash)),
        "Lid": Pose(keyed(t, (0, 0), (0.27, 0), (0.5, 125), (0.75, 98), (1, 108))),
    }


def _opened(t):
    return {"Chest": Pose(size=_squashed(0.012 * wave(t))), "Lid": Pose(108 + 2 * wave(t))}


def _touch(t):
    jolt = keyed(t, (0, 0), (0.25, 1), (0.6, -0.6), (1, 0))
    return {"Chest": Pose(size=_squashed(0.18 * jolt)), "Lid": Pose(108 - 22 * jolt)}


def _stage():
    """A round dais in a pool of light, on a floor that fills the view."""
    dusk, glow = rgb("#3A2860"), rgb("#9A5CC0")
    floor = ribbon(circle(1, 32), [(0, glow), (-4.5, mix(dusk, glow, 0.45)), (-12, dusk), (-60, dusk)], closed=True)
    beam = skin(
        [[(-0.25, 0, 1.5), (0.25, 0, 1.5)], [(-2.2, 0, 15), (2.2, 0, 15)]],
        [LAMPLIGHT.faded(0.22), LAMPLIGHT.faded(0)],
        False,
        (0, 1, 0),
    )
    rays = group(beam.turn(angle) for angle in range(0, 360, 36)).using("Decal").at(y=0.04)
    dais = lathe(
        [
            (2.15, -0.36, shade(INDIGO, 0.4)),
            (2.15, -0.12, INDIGO),
            (2.2, -0.12, GOLD),
            (2.2, -0.04),
            (2.12, 0),
            (2.0, 0),
            (2.0, 0, PINE_WOOD),
            (0, 0, PAPER),
        ],
        INDIGO,
        40,
    )
    return Node("Stage", floor.using("Glow").at(y=-0.4) + dais, children=[Node("Rays", rays, (0, -0.4, 0))])


def models():
    chest = Node("Chest", _chest(), children=[Node("Lid", _lid(), (0, HEIGHT + 0.02, DEPTH / 2))])
    yield "Lootbox_1", Model(
        chest,
        [
            Clip("Appear", 0.7, _appear),
            Clip("Idle", 2.4, _wait),
            Clip("Open", 0.6, _open),
            Clip("Opened", 2.0, _opened),
            Clip("Touch", 0.35, _touch),
        ],
    )
    yield "LootBoxStage", Model(_stage(), [Clip("Idle", 4.0, lambda t: {"Rays": Pose(y=36 * t)})])
