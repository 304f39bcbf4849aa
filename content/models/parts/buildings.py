"""Walls, roofs and whole buildings. Fronts face -Z; the camera sees that side and the left one, -X."""

from model_kit import *
from parts.palette import *


def upright(shape):
    """Stands a flat shape up to face -Z: its z becomes its height."""
    return shape.turn(x=-90)


def slab(left, right, front, back, colour):
    return flat([(left, front), (right, front), (right, back), (left, back)], colour)


def panel(width, height, colour):
    return upright(slab(-width / 2, width / 2, 0, height, colour))


def lattice(width, height, columns, rows, pane=PAPER, frame=TIMBER, lit=False):
    """A paper screen or a window."""
    paper = panel(width, height, LAMPLIGHT).using("Glow") if lit else panel(width, height, pane)
    bars = group(panel(0.04, height, frame).at(x) for x in spread(-width / 2, width / 2, columns + 1)) + group(
        panel(width, 0.04, frame).at(y=y - 0.02) for y in spread(0, height, rows + 1)
    )
    return paper + bars.at(z=-0.01)


def curtain(width, height, colour, flaps=3):
    """A split door curtain with a crest. It hangs from y = 0."""
    step = width / flaps
    cloth = group(panel(step - 0.04, height, colour).at(step * (i + 0.5) - width / 2, -height) for i in range(flaps))
    crest = upright(disc(0.3 * height, PAPER, 8) + disc(0.16 * height, LACQUER, 6).at(y=0.005))
    return (cloth + crest.at(0, -height / 2, -0.01)).turn(x=8)


def roof(width, depth, height, colour, hip=0.55, courses=4):
    """Tiled, with its ridge along X and eaves that sweep out. `hip` is 1 for ends as flat as the sides."""

    def corners(rise, lift=0.0):
        x, z = width / 2 - hip * rise * depth / 2, (1 - rise) * depth / 2 + 0.02
        y = height * (0.55 * rise + 0.45 * rise * rise) + lift
        return [(-x, y, -z), (x, y, -z), (x, y, z), (-x, y, z)]

    rises = spread(0, 1, courses + 1)
    rings, colours = [corners(0, -0.13), corners(0)], [shade(colour, 0.5)] * 2
    for low, high in zip(rises, rises[1:]):
        rings += [corners(low), corners(high)]
        colours += [tint(colour, 0.14), shade(colour, 0.16)]
    tiles = skin([[corner for corner in ring for _ in range(2)] + ring[:1] for ring in rings], colours, closed=False)
    trim = tint(colour, 0.42)
    hips = group(
        tube([corners(0, 0.08)[i], corners(0.35)[i], corners(0.7)[i], corners(1)[i]], 0.075, trim, 4) for i in (0, 1, 3)
    )
    return tiles + hips + box(width - hip * depth + 0.35, 0.2, 0.24, trim, 0.06).at(y=height - 0.06)


def storey(width, depth, height, wall, frame=TIMBER):
    """Plastered walls between timber posts, boarded at the foot."""
    posts = group(
        box(0.16, height, 0.16, frame).at(x * width / 2, 0, z * depth / 2) for x, z in ((-1, -1), (1, -1), (-1, 1))
    )
    under_eaves = box(width, height, depth, wall).painted(
        lambda point, _, colour: shade(colour, 0.3 * point[1] / height)
    )
    return under_eaves + box(width + 0.06, 0.4, depth + 0.06, WOOD) + posts


def on_left_wall(shape, width):
    return shape.turn(90).at(-width / 2 - 0.045)


def house(width, depth, roof_colour, accent, wall=PAPER, storeys=1, lit=False):
    height = 1.75
    window = lattice(0.85, 0.6, 3, 2, GLASS, lit=lit)
    door = panel(0.85, 1.25, shade(TIMBER, 0.5)) + curtain(0.95, 0.5, accent).at(0, 1.3, -0.02)
    shape = (
        storey(width, depth, height, wall)
        + on_left_wall(window.at(y=0.6), width)
        + (door.at(-width / 4) + window.at(width / 4, 0.6)).at(z=-depth / 2 - 0.045)
    )
    if storeys > 1:
        shape += roof(width + 0.7, depth + 0.7, 0.8, roof_colour, 1, 3).at(y=height)
        width, depth = width - 0.7, depth - 0.7
        upper = window.at(width / 4, 0.55, -depth / 2 - 0.045).paired() + on_left_wall(window.at(y=0.55), width)
        shape += (storey(width, depth, 1.6, wall) + upper).at(y=height + 0.05)
        height += 1.65
    return shape + roof(width + 0.8, depth + 0.8, 0.42 * depth + 0.15, roof_colour).at(y=height)


def pagoda(roof_colour, lit=False):
    shape = box(3.4, 0.25, 3.4, STONE, 0.08)
    for level, side in enumerate((2.4, 1.95, 1.5)):
        window = lattice(0.45 * side, 0.5, 3, 1, lit=lit).at(y=0.45)
        shape += (
            storey(side, side, 1.4, PAPER, LACQUER)
            + window.at(z=-side / 2 - 0.045)
            + on_left_wall(window, side)
            + roof(side + 1.2, side + 1.2, 0.9, roof_colour, 1, 3).at(y=1.35)
        ).at(y=0.25 + 1.5 * level)
    return shape + lathe([(0.1, 5.4), (0.22, 5.8), (0.07, 5.95), (0.15, 6.2), (0, 6.8)], GOLD, 6)


def torii(width=1.7, height=2.0):
    post = lathe([(0.15, 0, INK), (0.14, 0.28), (0.115, 0.28, LACQUER), (0.1, height)], LACQUER, 8).at(width / 2)
    reach = width / 2 + 0.5

    def beam(colour, depth, low, high):
        sweep = [(x * reach, 0.16 * abs(x) ** 3) for x in spread(-1, 1, 7)]
        return prism([(x * 0.96, y + low) for x, y in sweep] + [(x, y + high) for x, y in sweep[::-1]], depth, colour)

    return (
        post.paired()
        + (beam(LACQUER, 0.18, -0.05, 0.1) + beam(INK, 0.27, 0.1, 0.19)).at(y=height)
        + box(width + 0.55, 0.12, 0.1, LACQUER).at(y=height - 0.42)
        + box(0.24, 0.32, 0.14, GOLD, 0.03).at(y=height - 0.34)
    )


def stall(colour, wares):
    """A market stall under a striped awning."""
    edges = spread(-1.0, 1.0, 7)
    stripes = group(
        skin(
            [[(left, y, z), (right, y, z)] for y, z in ((1.3, -0.62), (1.48, -0.6), (1.85, 0.6))],
            [(colour, PAPER)[i % 2]] * 3,
            closed=False,
            outside=(0, 1, -1),
        )
        for i, (left, right) in enumerate(zip(edges, edges[1:]))
    )
    poles = group(rod((0.92, 0, z), (0.92, y, z), 0.045, TIMBER) for y, z in ((1.48, -0.55), (1.8, 0.52))).paired()
    return box(1.8, 0.55, 0.8, WOOD, 0.04, top=PINE_WOOD).at(z=-0.45) + wares.at(0, 0.55, -0.5) + poles + stripes


def lighthouse():
    tower = lathe(
        [
            (0.85, 0, STONE),
            (0.8, 0.3),
            (0.7, 0.3, WHITE),
            (0.62, 1.1),
            (0.62, 1.1, LACQUER),
            (0.54, 1.8),
            (0.54, 1.8, WHITE),
            (0.47, 2.5),
            (0.7, 2.55, IRON),
            (0.7, 2.68),
            (0.3, 2.68),
        ],
        WHITE,
        10,
    )
    lamp = lathe([(0.36, 2.68), (0.36, 3.2)], LAMPLIGHT, 8).using("Glow")
    return tower + lamp + lathe([(0.58, 3.15), (0.2, 3.55), (0, 3.85, GOLD)], LACQUER, 10)


def jetty(length, width, foot):
    """Planks along X with their top at y = 0, on piles that reach down to `foot`."""
    count = round(length / 0.42)
    step = length / count
    planks = group(
        box(step - 0.035, 0.1, width + 0.07 * (i % 3), shade(WOOD, 0.2), top=mix(WOOD, PINE_WOOD, i * 0.37 % 1)).at(
            step * (i + 0.5) - length / 2, -0.1 + 0.024
        )
        for i in range(count)
    )
    pile = cylinder(0.11, 0.22 - foot, TIMBER, 6, top=PINE_WOOD).at(y=foot)
    piles = group(
        pile.at(x, 0, side * width / 2)
        for x in spread(0.15 - length / 2, length / 2 - 0.15, round(length / 1.6) + 1)
        for side in (-1, 1)
    )
    return planks + piles + shadow_of(box(length, 0.3, width, WOOD).at(y=foot + 0.1), foot + 0.05, corners=6)


def fence(path, colour=WOOD, height=0.55, step=1.1):
    points = [point for point, _ in along(path, step)]
    posts = group(box(0.12, height, 0.12, colour, top=tint(colour, 0.4)).on(point) for point in points)
    rails = group(
        tube([(x, share * height, z) for x, z in points], 0.045, tint(colour, 0.15), 4) for share in (0.4, 0.78)
    )
    return grounded(posts) + rails


def arched_bridge(length, width):
    """Along X."""
    arch = [(x * length / 2, 0.5 * (1 - x * x) + 0.05) for x in spread(-1, 1, 9)]
    deck = group(
        skin([[(x, y, -width / 2), (x, y, width / 2)] for x, y in pair], [WOOD, PINE_WOOD], False, (0, 1, 0))
        for pair in zip(arch, arch[1:])
    )
    post = cylinder(0.06, 0.5, LACQUER, 5) + ball(0.075, GOLD, 5, 3).at(y=0.54)
    rail = group(
        tube([(x, y + lift, 0) for x, y in arch], radius, LACQUER, 4) for lift, radius in ((0, 0.1), (0.38, 0.055))
    ) + group(post.at(x, y) for x, y in arch[::2])
    return deck + rail.at(z=-width / 2) + rail.at(z=width / 2)
