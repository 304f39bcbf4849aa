"""Small things that stand about."""

from model_kit import *
from parts import buildings, plan
from parts.palette import *


def paper_lantern(colour=LACQUER, size=1.0, sides=8):
    """Hangs from y = 0."""
    glow = lathe(
        [
            (0.1, -0.48, shade(colour, 0.15)),
            (0.195, -0.37, colour),
            (0.2, -0.22, mix(colour, LAMPLIGHT, 0.5)),
            (0.1, -0.08, colour),
        ],
        colour,
        sides,
    )
    return (glow.using("Glow") + cylinder(0.11, 0.06, INK, 5).at(y=-0.09)).scale(size)


def lamp_post(colour=LACQUER):
    """Its lantern hangs towards -X."""
    return (
        box(0.24, 0.16, 0.24, STONE)
        + box(0.1, 1.9, 0.1, TIMBER)
        + box(0.62, 0.08, 0.08, TIMBER).at(-0.2, 1.72)
        + paper_lantern(colour).at(-0.4, 1.74)
    )


def lantern_string(start, end, colours, height=2.3):
    """Slung between two poles."""

    def cord(t):
        return (start[0] + (end[0] - start[0]) * t, height - 1.5 * t * (1 - t), start[1] + (end[1] - start[1]) * t)

    count = len(along([start, end], 0.75))
    lanterns = group(
        paper_lantern(colours[i % len(colours)], 0.8, 6).at(*cord(t)) for i, t in enumerate(spread(0, 1, count)[1:-1])
    )
    poles = group(shadowed(cylinder(0.06, height + 0.1, TIMBER, 5).on(point), corners=4) for point in (start, end))
    return poles + tube([cord(t) for t in spread(0, 1, 7)], 0.018, INK, 3) + lanterns


def stone_lantern():
    foot = lathe([(0.3, 0), (0.26, 0.12), (0.13, 0.16), (0.12, 0.5), (0.3, 0.6), (0, 0.62)], STONE, 6)
    cap = lathe([(0.42, 0.86, shade(STONE, 0.2)), (0.14, 1.06, tint(STONE, 0.3)), (0.08, 1.18), (0, 1.24)], STONE, 6)
    return foot + lathe([(0.19, 0.6), (0.19, 0.9)], LAMPLIGHT, 6).using("Glow") + cap


def banner(colour):
    cloth = buildings.panel(0.46, 1.35, colour) + group(
        buildings.upright(disc(0.12, PAPER, sides)).at(0, y, -0.01) for y, sides in ((1.05, 8), (0.68, 4), (0.3, 8))
    )
    return (
        cylinder(0.035, 2.15, BAMBOO, 4) + rod((0, 2.05, 0), (0.54, 2.05, 0), 0.025, BAMBOO) + cloth.at(0.28, 0.68)
    ).turn(25)


def barrel(colour=WOOD, hoop=IRON):
    steps = [
        (0.25, 0),
        (0.31, 0.2),
        (0.31, 0.2, hoop),
        (0.315, 0.27),
        (0.315, 0.27, colour),
        (0.3, 0.48),
        (0.3, 0.48, hoop),
        (0.28, 0.55),
        (0.28, 0.55, colour),
        (0.26, 0.62),
        (0.22, 0.6, shade(colour, 0.3)),
        (0, 0.6, tint(colour, 0.3)),
    ]
    return lathe(steps, colour, 8)


def chest(side=0.7, colour=PINE_WOOD):
    """A closed, braced crate."""
    brace = buildings.panel(0.76 * side, 0.76 * side, shade(colour, 0.25)).at(y=0.12 * side) + buildings.panel(
        0.13 * side, side, colour
    ).at(0, -side / 2, -0.005).turn(z=45).at(y=side / 2)
    face = brace.at(z=-side / 2 - 0.005)
    return box(side, side, side, colour, 0.04) + face + face.turn(90)


def bollard():
    return lathe([(0.15, 0), (0.11, 0.24), (0.19, 0.3), (0.15, 0.39), (0, 0.41)], IRON, 6)


def life_ring(radius=0.22):
    """Faces -Z."""
    points = [(x, y, 0) for x, y in circle(radius, 8)]
    return group(
        tube([(points * 2)[i + k] for k in range(3)], 0.3 * radius, (LACQUER, WHITE)[i // 2 % 2], 4)
        for i in range(0, 8, 2)
    )


def buoy(colour=LACQUER):
    body = lathe(
        [(0.3, -0.05), (0.27, 0.15), (0.17, 0.2, WHITE), (0.12, 0.5), (0.12, 0.5, colour), (0, 0.85)], colour, 6
    )
    return body.turn(z=8).at(y=plan.WATER_LEVEL)


def bench(colour=LACQUER):
    return box(1.5, 0.1, 0.55, colour, 0.03).at(y=0.26) + box(0.1, 0.28, 0.45, TIMBER).at(0.58).paired()


def parasol(colour=LACQUER):
    top = lathe(
        [
            (1.0, 1.62, shade(colour, 0.15)),
            (0.62, 1.83, colour),
            (0.62, 1.83, PAPER),
            (0.48, 1.89),
            (0.48, 1.89, colour),
            (0.07, 2.05),
            (0, 2.16, INK),
        ],
        colour,
        12,
    )
    return (cylinder(0.035, 2, TIMBER, 4) + top).turn(x=6)


def hull(length, width, height, colour, deck=PINE_WOOD, rim=WHITE):
    """With its bow towards +Z and its waterline at y = 0."""
    side = [(0.55, -1), (0.92, -0.8), (1, -0.1), (0.88, 0.4), (0.5, 0.8)]
    outline = [*side, (0, 1), *((-x, z) for x, z in reversed(side))]

    def ring(size, rise):
        return [
            (x * size * width / 2, rise * height * (1 + 0.45 * max(z, 0) ** 2), z * (length - (1 - size) * width) / 2)
            for x, z in outline
        ]

    outer = skin(
        [ring(0.72, -0.1), ring(0.97, 0.7), ring(0.97, 0.7), ring(1.04, 0.95), ring(0.86, 1.02)],
        [shade(colour, 0.35), colour, rim, rim, rim],
    )
    inner = skin(
        [ring(0.86, 1.02), ring(0.82, 0.7), ring(0.82, 0.7), [(0, 0.7 * height, 0)] * len(outline)],
        [shade(deck, 0.3), shade(deck, 0.45), deck, deck],
        outside=(0, 1, 0),
    )
    return outer + inner


def rowing_boat(colour):
    thwarts = group(box(0.72, 0.04, 0.2, WOOD).at(0, 0.26, z) for z in (-0.45, 0.25))
    return hull(2.0, 0.9, 0.32, colour) + thwarts + rod((-0.2, 0.34, -0.6), (0.6, 0.36, 0.5), 0.035, TIMBER)


def sailing_boat(colour, sail):
    cloth = group(
        prism(
            [(0.08, y), (1.25 - 0.22 * i, y + 0.05), (1.05 - 0.22 * i, y + 0.5), (0.08, y + 0.5)],
            0.03,
            shade(sail, 0.12 * (i % 2)),
        )
        for i, y in enumerate((0.8, 1.3, 1.8))
    )
    return hull(2.8, 1.2, 0.42, colour) + (cylinder(0.05, 2.55, TIMBER, 4) + cloth.turn(90)).at(z=0.45)


def afloat(boat):
    return (boat + shadow_of(boat, strength=0.16)).at(y=plan.WATER_LEVEL)


def signpost():
    return (
        box(0.11, 1.15, 0.11, TIMBER)
        + box(0.95, 0.55, 0.08, PINE_WOOD, 0.03).at(0, 0.55, -0.08)
        + group(buildings.panel(width, 0.06, TIMBER).at(0, y, -0.125) for width, y in ((0.62, 0.88), (0.42, 0.72)))
    ).turn(30)


def log_pile():
    log = cylinder(0.17, 1.3, TIMBER, 6, top=PINE_WOOD).turn(x=-90).at(z=0.65)
    return group(log.at(x, y) for x, y in ((-0.18, 0.16), (0.18, 0.16), (0, 0.45)))


def haystack():
    return lathe(
        [
            (0.5, 0, shade(STRAW, 0.2)),
            (0.55, 0.45, STRAW),
            (0.62, 0.42),
            (0.12, 1.05, tint(STRAW, 0.3)),
            (0.1, 1.1, LACQUER),
            (0.18, 1.3, STRAW),
            (0, 1.28),
        ],
        STRAW,
        7,
    )
