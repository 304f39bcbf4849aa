"""The restaurant in its three layouts: a roofless cut-away with a garden on the part of the plot not yet built on."""

import random

from model_kit import *
from parts import buildings, food, nature, plan, props
from parts.buildings import panel, slab
from parts.palette import *

RIGHT, BACK, FRONT = plan.RESTAURANT_RIGHT, plan.RESTAURANT_BACK, plan.RESTAURANT_FRONT
WALL_HEIGHT = 1.75
COUNTER_HEIGHT = 0.48
KITCHEN_TILES = (rgb("#B4DCE0"), rgb("#9CCBD6"))
# {cooks: (posts and rails, the tiles on the walls)}
STYLES = {2: (TIMBER, SLATE), 4: (LACQUER, SLATE), 6: (LACQUER, TEAL)}


def _floor(left):
    dice = random.Random(1)
    shape = slab(left, RIGHT, FRONT, plan.COUNTER_ROW, WOOD).at(y=plan.PAVING_LEVEL)
    rows = spread(FRONT, plan.COUNTER_ROW, 12)
    for front, back in zip(rows, rows[1:]):
        end = RIGHT
        while end > left:
            start = max(end - dice.uniform(1.6, 3.2), left)
            wood = mix(PINE_WOOD, WOOD, dice.uniform(0.0, 0.32))
            shape += slab(start, end - 0.03, front, back - 0.03, wood).at(y=plan.FLOOR_LEVEL)
            end = start
    columns, rows = spread(RIGHT, left, round((RIGHT - left) / 0.65) + 1), spread(plan.COUNTER_ROW, BACK, 7)
    return shape + group(
        slab(columns[i + 1], columns[i], rows[k], rows[k + 1], KITCHEN_TILES[(i + k) % 2]).at(y=plan.FLOOR_LEVEL)
        for i in range(len(columns) - 1)
        for k in range(len(rows) - 1)
    )


def _wall(length, frame, tiles):
    """Paper screens between posts, along X from the origin, under a narrow tiled cap."""
    posts = spread(0, length, max(round(length / 1.6), 1) + 1)
    bay = posts[1]
    screens = group(
        buildings.lattice(bay - 0.2, 1.05, 4, 3, PAPER, WOOD).at(x + bay / 2, 0.52, -0.07) for x in posts[:-1]
    )
    return (
        grounded(box(length, 0.48, 0.18, WOOD).at(length / 2))
        + box(length, WALL_HEIGHT, 0.12, CARD).at(length / 2)
        + screens
        + group(box(0.2, WALL_HEIGHT, 0.24, frame, 0.03).at(x) for x in posts)
        + _cap(length, frame, tiles)
    )


def _cap(length, frame, tiles):
    slope = (
        prism([(-0.3, 0), (0.3, 0), (0.3, 0.06), (0, 0.26), (-0.3, 0.06)], length + 0.3, tiles).turn(90).at(length / 2)
    )
    ribs = group(
        rod((x, 0.07, -0.32), (x, 0.26, 0), 0.045, tint(tiles, 0.2), 3) for x in spread(0, length, round(length / 0.4))
    )
    ridge = box(length + 0.4, 0.11, 0.14, tint(tiles, 0.4), 0.04).at(length / 2, 0.23)
    return (box(length, 0.14, 0.2, frame).at(length / 2, -0.14) + slope + ribs + ridge).at(y=WALL_HEIGHT)


def _walls(left, frame, tiles):
    def on_right(shape, z):
        return shape.turn(90).at(RIGHT, 0, z)

    door_back, door_front = plan.KITCHEN_DOOR + 0.8, plan.KITCHEN_DOOR - 0.8
    door = _cap(1.6, frame, tiles) + buildings.curtain(1.4, 0.5, INDIGO).at(0.8, WALL_HEIGHT - 0.14, -0.1)
    walls = (
        _wall(RIGHT - left, frame, tiles).at(left, 0, BACK)
        + on_right(_wall(BACK - door_back, frame, tiles), BACK)
        + on_right(door, door_back)
        + on_right(_wall(door_front - FRONT, frame, tiles), door_front)
    )
    lanterns = group(
        props.paper_lantern().at(RIGHT - 0.36, WALL_HEIGHT - 0.08, z) for z in spread(door_front, FRONT, 5)
    )
    shadows = shadow_of(
        box(0.2, 2.2, door_front - FRONT, WOOD).at(RIGHT, 0, (door_front + FRONT) / 2), feather=0.4
    ) + shadow_of(box(RIGHT - left, 1.8, 0.4, WOOD).at((RIGHT + left) / 2, 0, BACK), feather=0.4)
    return walls + lanterns + shadows


def _rails(left, frame):
    """Where the two near walls are cut away."""
    gate = plan.GATE[0]
    runs = ([(left, BACK), (left, FRONT)], [(left, FRONT), (gate - 0.8, FRONT)], [(gate + 0.8, FRONT), (RIGHT, FRONT)])
    shape = Shape()
    for (x0, z0), (x1, z1) in runs:
        sill = box(abs(x1 - x0) + 0.3, 0.16, abs(z1 - z0) + 0.3, STONE, 0.05).at((x0 + x1) / 2, 0, (z0 + z1) / 2)
        shape += shadowed(sill, corners=4) + buildings.fence([(x0, z0), (x1, z1)], frame, 0.36, 0.9).at(y=0.14)
    corner = box(0.22, 0.62, 0.22, frame, 0.04) + ball(0.11, GOLD, 6, 4).at(y=0.7)
    return shape + group(corner.at(x, 0, FRONT) for x in (left, gate - 0.8, gate + 0.8))


def _sign():
    """A giant nigiri on the wall, to be seen from afar."""
    rice = box(1.5, 0.55, 0.8, WHITE, 0.24)
    slices = spread(-1, 1, 12)
    rings = [
        [(x, 0.62 - 0.24 * x * x + 0.17 * y * size, z * size) for z, y in circle(0.5, 8, 1)]
        for x, size in zip(slices, (0.05, 0.75, 0.92, *[1] * 6, 0.92, 0.75, 0.05))
    ]
    salmon = skin(rings, [tint(SALMON, 0.6) if i % 3 == 2 else mix(SALMON, MAPLE, 0.4) for i in range(len(rings))])
    belt = box(0.3, 0.84, 1.04, NORI, 0.14)
    eye = buildings.upright(disc(0.055, INK, 6, 0.07) + disc(0.08, CHEEK, 6, 0.04).at(0.14, 0, -0.08)).at(
        0.32, 0.33, -0.41
    )
    tray = box(2.2, 0.12, 1.1, LACQUER, 0.05)
    return (tray + (rice + salmon + belt + eye.paired()).at(y=0.12)).turn(90).at(RIGHT + 0.1, WALL_HEIGHT + 0.3, -1.15)


def _fridge(ingredient):
    colour = food.INGREDIENT_COLOURS[ingredient]
    door = (
        box(0.74, 0.72, 0.07, tint(colour, 0.15), 0.03).at(y=0.12)
        + box(0.05, 0.28, 0.06, WHITE).at(0.25, 0.36, -0.06)
        + buildings.upright(disc(0.13, PAPER, 8)).at(-0.05, 0.52, -0.04)
    )
    ice = box(0.72, 0.03, 0.58, GLASS) + food.heap_of(ingredient).scale(1.15).at(y=0.07)
    return box(0.9, 0.95, 0.74, STEEL, 0.07, top=WHITE) + door.at(z=-0.38) + ice.at(y=0.95)


def _pot(colour):
    return lathe(
        [(0.15, 0), (0.21, 0.08), (0.2, 0.22), (0.22, 0.23, STEEL), (0.05, 0.31), (0.05, 0.37, INK), (0, 0.38)],
        colour,
        8,
    ) + box(0.54, 0.035, 0.08, INK).at(y=0.16)


def _plates():
    return lathe(
        [
            (0.1, 0),
            (0.17, 0.04),
            (0.12, 0.05, SKY),
            (0.17, 0.09, WHITE),
            (0.17, 0.1, SKY),
            (0.12, 0.085, WHITE),
            (0, 0.085),
        ],
        WHITE,
        8,
    )


def _counter(left, columns):
    start = left + 1.25
    length, middle = RIGHT - start, (RIGHT + start) / 2
    front = box(length, COUNTER_HEIGHT - 0.08, 0.56, INDIGO) + group(
        buildings.upright(disc(0.09, PAPER, 6)).at(x, 0.17, -0.29)
        for x in spread(0.3 - length / 2, length / 2 - 0.3, round(length / 0.5))
    )
    top = box(length + 0.1, 0.09, 0.74, WOOD, 0.035, top=tint(PINE_WOOD, 0.25)).at(y=COUNTER_HEIGHT - 0.09)
    board = box(0.66, 0.04, 0.42, PAPER, 0.015) + (
        food.fish().scale(0.42).turn(90).at(0.06, 0.03) + food.maki().at(-0.22, 0, -0.08)
    ).at(y=0.04)
    places = group(
        (board.at(z=0.1) + _pot((LACQUER, TEAL, IRON)[i % 3]).at(0.72) + _plates().at(-0.62, 0, -0.1)).at(
            x, COUNTER_HEIGHT
        )
        for i, x in enumerate(columns)
    )
    return (shadowed(front + top, corners=4).at(middle) + places).at(z=plan.COUNTER_ROW)


def _table(cushion):
    """The guest sits at the origin and faces -Z."""
    table = (
        box(1.0, 0.08, 0.56, shade(LACQUER, 0.25), 0.035, top=LACQUER).at(y=0.28)
        + box(0.1, 0.28, 0.42, INK).at(0.36).paired()
    )
    setting = cylinder(0.055, 0.1, PAPER, 6, top=LEAF).at(-0.37, 0, 0.08) + lathe(
        [(0.055, 0), (0.045, 0.09), (0.03, 0.12, WHITE), (0, 0.17)], INK, 5
    ).at(0.38, 0, -0.1)
    return box(0.6, 0.12, 0.56, cushion, 0.055) + (shadowed(table, corners=6, feather=0.12) + setting.at(y=0.36)).at(
        z=-0.6
    )


def _stove():
    steamer = lathe(
        [(0.27, 0), (0.27, 0.14), (0.25, 0.15, WOOD), (0.27, 0.16, STRAW), (0.27, 0.3), (0, 0.4, tint(STRAW, 0.4))],
        STRAW,
        8,
    )
    fire = panel(0.42, 0.26, INK) + buildings.upright(
        flat([(-0.16, 0), (0.16, 0), (0.1, 0.18), (0.02, 0.1), (-0.06, 0.22)], AMBER)
    ).using("Glow").at(z=-0.01)
    return (
        box(1.7, 0.62, 0.76, rgb("#D9785A"), 0.06, top=IRON)
        + fire.at(0.42, 0.14, -0.39).paired()
        + (steamer.at(-0.42) + _pot(STEEL).scale(1.35).at(0.42)).at(y=0.62)
    )


def _dresser():
    bottle = [(0.09, 0), (0.09, 0.2), (0.035, 0.28), (0.04, 0.38, PAPER), (0, 0.38)]
    shelves = box(1.6, 0.06, 0.4, PINE_WOOD).at(0, 1.05, 0.14) + box(1.6, 0.6, 0.66, WOOD, 0.04, top=PINE_WOOD)
    doors = panel(0.62, 0.38, shade(WOOD, 0.25)).at(0.37, 0.1, -0.335).paired()
    bottles = group(
        lathe(bottle, colour, 5).at(x, 1.11, 0.1)
        for x, colour in zip(spread(-0.6, 0.6, 5), (PINE, SKY, AMBER, PINE, LACQUER))
    )
    return shelves + doors + bottles + (_plates().at(0.5) + food.sushi_board().at(-0.25)).at(0, 0.6, -0.1)


def _fish_tank():
    fishes = group(
        food.fish(colour, colour).scale(0.4).turn(heading, 0, 90).at(x, y, -0.34)
        for colour, heading, x, y in ((AMBER, 90, -0.35, 0.95), (LACQUER, -90, 0.3, 0.75))
    )
    water = box(1.5, 0.72, 0.62, SEA, 0.03, top=SHALLOWS).painted(lambda point, _, colour: tint(colour, 0.5 * point[1]))
    return box(1.6, 0.5, 0.7, INK, 0.04) + water.at(y=0.5) + fishes + nature.tuft(PINE, 0.4).at(0.6, 0.5, -0.42)


def _back_row(left):
    fridges = group(
        shadowed(_fridge(ingredient), corners=5).at(x) for x, ingredient in zip(plan.FRIDGE_COLUMNS, food.INGREDIENTS)
    )
    extras = group(
        shadowed(make(), corners=5).at(x)
        for x, make in ((-3.6, _stove), (-5.6, _dresser), (-7.6, _fish_tank))
        if x - 1 > left
    )
    return (fridges + extras + shadowed(props.barrel(PAPER, STRAW)).at(3.2, 0, 0.05)).at(z=BACK - 0.52)


def _trimmings(left):
    """Along the edges of the dining room, out of the guests' way."""
    pot = lathe([(0.2, 0), (0.3, 0.3), (0.25, 0.3, TIMBER), (0, 0.3)], SKY, 7)
    bonsai = pot + nature.cloud_pine(LEAF).scale(0.36).turn(45).at(y=0.28)
    paper = buildings.lattice(0.3, 0.42, 1, 2, lit=True).at(0, 0.2, -0.16)
    floor_lamp = (
        box(0.26, 0.2, 0.26, TIMBER) + paper + paper.turn(90) + box(0.38, 0.05, 0.38, TIMBER, top=LAMPLIGHT).at(y=0.62)
    )
    doormat = slab(-0.65, 0.65, 0, 0.75, shade(LACQUER, 0.2)) + slab(-0.56, 0.56, 0.09, 0.66, SALMON).at(y=0.004)
    placed = (
        (bonsai, left + 0.45, -1.6),
        (floor_lamp, RIGHT - 0.4, -0.25),
        (floor_lamp, RIGHT - 0.4, -2.1),
        (floor_lamp, left + 0.4, 0.4),
        (pot + nature.bamboo(3).scale(0.5).at(y=0.28), RIGHT - 0.45, FRONT + 1.1),
    )
    return group(shadowed(thing, corners=5, feather=0.12).at(x, 0, z) for thing, x, z in placed) + doormat.at(
        plan.GATE[0], plan.MAT_LEVEL, FRONT
    )


def _garden(left):
    """Raked sand and stones; the restaurant builds over it from the right."""
    edge = plan.RESTAURANT_LEFT[6]
    if left == edge:
        return Shape()
    bed = smooth(
        [
            (edge, FRONT + 0.2),
            (left - 0.6, FRONT + 0.2),
            (left - 0.6, 0),
            (left - 0.6, BACK),
            (edge, BACK),
            (edge - 0.3, 0),
        ],
        2,
        True,
    )
    sand = tint(SAND, 0.45)
    shape = (
        flat(bed, sand) + ribbon(bed, [(0, STONE, 0), (-0.08, tint(STONE, 0.4), 0.09), (-0.2, STONE, 0)], True)
    ).at(y=plan.ROAD_LEVEL)
    islets = [
        ((-7.2, -1.9), nature.rock(0.55, 3) + nature.rock(0.28, 4).at(0.3, 0, -0.55)),
        ((-7.2, 2.0), nature.cloud_pine().turn(45)),
        ((-4.9, 0.2), props.stone_lantern()),
        ((-4.7, -2.7), nature.bush(LEAF, 2, 0.36)),
        ((-4.8, 3.0), nature.rock(0.42, 7)),
    ]
    for point, thing in islets:
        if point[0] < left - 1.3:
            ripples = group(
                ribbon(circle(radius, 12), [(0, shade(sand, 0.13)), (-0.07, shade(sand, 0.13))], True)
                for radius in (0.78, 1.0)
            )
            shape += ((ripples + disc(0.6, GRASS, 10)).at(y=plan.PAVING_LEVEL) + shadowed(thing)).on(point)
    return shape


def _layout(cooks):
    left, columns = plan.RESTAURANT_LEFT[cooks], plan.COOK_COLUMNS[cooks]
    frame, tiles = STYLES[cooks]
    tables = group(
        _table((INDIGO, PLUM)[(i + k) % 2]).at(x, 0, z)
        for i, x in enumerate(columns)
        for k, z in enumerate(plan.SEAT_ROWS)
    )
    return (
        _floor(left)
        + _walls(left, frame, tiles)
        + _rails(left, frame)
        + _sign()
        + _back_row(left)
        + _counter(left, columns)
        + tables
        + _trimmings(left)
        + _garden(left)
    )


def models():
    for cooks in plan.RESTAURANT_LEFT:
        yield f"Restaurant_{cooks}", Model(facing_camera(_layout(cooks)))
