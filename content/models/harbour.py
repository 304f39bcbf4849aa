"""What all three sceneries share: the sea, the quay and its warehouse, the roads, and the restaurant's forecourt."""

import random

from model_kit import *
from parts import buildings, food, nature, plan, props
from parts.buildings import panel, slab
from parts.palette import *

TRACK = rgb("#EBCF98")
BRICK = rgb("#E8A888")


def _road(path, width):
    edge = shade(TRACK, 0.12)
    return ribbon(
        path, [(width / 2, edge), (width / 2 - 0.18, TRACK), (0.18 - width / 2, TRACK), (-width / 2, edge)]
    ).at(y=plan.ROAD_LEVEL)


def _roads():
    ruts = group(
        ribbon(plan.ROAD, [(side - 0.1, shade(TRACK, 0.08)), (side + 0.1, shade(TRACK, 0.08))])
        for side in (-0.45, 0.45)
    )
    return (
        _road(plan.ROAD, 2.3)
        + ruts.at(y=plan.ROAD_LEVEL + 0.004)
        + group(_road(lane, 1.5) for lane in plan.LANES).at(y=-0.003)
    )


def _paving(left, right, front, back, colour=PAVING, size=0.95):
    """Flagstones in running bond."""
    dice = random.Random(round(left * back))
    shape = slab(left - 0.06, right + 0.06, front - 0.06, back + 0.06, shade(colour, 0.14)).at(y=plan.PAVING_LEVEL)
    rows = spread(front, back, round((back - front) / (0.7 * size)) + 1)
    for row, (near, far) in enumerate(zip(rows, rows[1:])):
        joints = spread(left, right, 2 * round((right - left) / size) + 1)
        joints = sorted({left, *joints[row % 2 :: 2], right})
        for start, end in zip(joints, joints[1:]):
            stone = mix(colour, dice.choice((PAPER, PAPER, STONE, SAND)), dice.uniform(0, 0.32))
            shape += slab(start + 0.025, end - 0.025, near + 0.025, far - 0.025, stone).at(y=plan.FLOOR_LEVEL)
    return shape


def _set_down(*placed):
    return group(shadowed(thing).on(point) for thing, point in placed)


def _quay():
    edge, near, far = plan.QUAY_EDGE, -0.6, 12.2
    wall = grounded(box(edge - 7, 0.7, far - near, STONE).at((edge + 7) / 2, -0.7, (far + near) / 2), 0.6, -0.6)
    kerbs = spread(near, far, 12)
    kerb = group(
        box(0.42, 0.13, b - a - 0.03, tint(STONE, 0.15 + 0.2 * (i % 2)), 0.04).at(edge - 0.15, 0, (a + b) / 2)
        for i, (a, b) in enumerate(zip(kerbs, kerbs[1:]))
    )
    waterline = smooth([(8, near), (edge + 0.2, near), (edge + 0.2, 6), (edge + 0.2, far), (8, far)], 2)
    pier = buildings.jetty(3.8, 1.3, plan.WATER_LEVEL - 0.05).at(edge + 1.9, 0, 1.4)
    return (
        wall
        + _paving(4.1, edge - 0.3, near, far)
        + kerb
        + nature.shallows(waterline, 2.6, closed=False)
        + pier
        + group(props.bollard().at(edge - 0.15, 0.12, z) for z in (3.2, 6.9, 10.4))
        + props.afloat(props.rowing_boat(TEAL).turn(80)).at(edge + 2.3, 0, -0.1)
        + _set_down(
            (props.lamp_post(), (edge + 3.4, 1.8)),
            (props.barrel(), (edge + 0.9, 1.7)),
            (props.chest(), (8.7, 0.3)),
            (props.chest(0.5, WOOD).turn(20), (7.9, 0.2)),
            (props.barrel(SKY, WHITE), (8.8, 1.2)),
            (food.crate_of("Salmon").scale(1.2), (8.5, 6.3)),
            (food.rice_sack(), (5.0, 6.6)),
            (food.rice_sack().scale(0.85), (5.55, 6.45)),
        )
    )


def _carriers_path():
    """Bricks, from the warehouse's door to the kitchen's."""
    return (_paving(6.1, 7.7, 2.2, 7.1, BRICK, 0.6) + _paving(4.1, 5.98, 2.2, 3.6, BRICK, 0.6)).at(y=0.012)


def _warehouse():
    width, depth, height = 4.2, 3.0, 2.2
    boards = group(panel(0.035, height - 0.4, shade(LACQUER, 0.45)).at(x, 0.4) for x in spread(-1.8, 1.8, 10))
    doorway = (
        panel(1.75, 1.62, PAPER)
        + panel(1.5, 1.5, shade(TIMBER, 0.75)).at(z=-0.01)
        + box(2.1, 0.08, 0.6, STRAW, 0.03).turn(x=-20).at(0, 1.66, -0.25)
    )
    gate = (
        panel(1.6, 1.5, PAPER)
        + panel(1.36, 1.3, shade(LACQUER, 0.2)).at(0, 0.08, -0.01)
        + group(panel(0.1, 1.8, PAPER).at(0, -0.9, -0.02).turn(z=lean).at(y=0.73) for lean in (-46, 46))
    )
    front = boards + doorway.at(0.3, 0, -0.05) + props.life_ring(0.25).at(-1.35, 1.1, -0.06)
    emblem = buildings.upright(
        disc(0.56, PAPER, 16) + disc(0.47, SKY, 16).at(y=0.01) + food.fish().scale(0.8).turn(90).at(y=0.03)
    )
    shape = (
        buildings.storey(width, depth, height, mix(LACQUER, SALMON, 0.25), PAPER)
        + front.at(z=-depth / 2 - 0.01)
        + buildings.on_left_wall(gate, width)
        + buildings.roof(width + 0.6, depth + 0.6, 1.35, SLATE, 0.3, 5).at(y=height)
        + emblem.turn(x=22).at(0.3, height + 0.72, -depth / 2 + 0.05)
    )
    return shadowed(shape, feather=0.35).on(plan.WAREHOUSE)


def _truck_yard():
    return _paving(-2.2, 3.98, 4.7, 10.4, mix(PAVING, SAND, 0.5), 1.3) + _set_down(
        (props.chest(), (-1.5, 9.8)), (props.chest(0.55, WOOD).turn(25), (-0.7, 9.9)), (props.barrel(), (-1.6, 8.9))
    )


def _forecourt():
    x, z = plan.GATE
    gate = buildings.torii(1.6, 2.05) + buildings.curtain(1.36, 0.3, INDIGO, 4).at(0, 1.63, -0.06)
    posts = group(shadow_of(cylinder(0.13, 2, WOOD).at(side)) for side in (-0.8, 0.8))
    tea_corner = props.bench() + food.sushi_board().at(0.3, 0.36)
    return (
        _paving(-13, x - 1.22, -7.5, -5.6)
        + _paving(x - 1.1, x + 1.3, -12, plan.RESTAURANT_FRONT)
        + (gate + posts).at(x, 0, z)
        + _set_down(
            (props.banner(LACQUER), (3.2, -5.0)),
            (props.banner(INDIGO), (4.4, -5.0)),
            (props.lamp_post(), (-11.4, -5.2)),
            (tea_corner.turn(90), (0.9, -8.4)),
            (props.parasol(), (1.6, -8.2)),
            (props.stone_lantern(), (-3.1, -8.9)),
        )
        + group(
            shadowed(nature.bush(LEAF, i, 0.3), corners=5).at(bush_x, 0, -5.0)
            for i, bush_x in enumerate((-3.3, -4.4, -6.9, -8.1))
        )
    )


def _koi_pond():
    outline = smooth(
        [(2.6, -1.2), (2.4, 1.5), (0.4, 1.1), (-1.6, 1.9), (-3.0, 0.4), (-2.0, -1.8), (0.2, -1.2)], 2, True
    )
    koi = group(
        food.fish(colour, back).scale(0.55, 0.2, 0.55).turn(heading).at(x, 0.04, z)
        for colour, back, heading, x, z in (
            (MAPLE, WHITE, 40, -1.6, 0.2),
            (WHITE, LACQUER, 200, -1.2, -0.7),
            (AMBER, AMBER, 120, 1.7, -0.3),
        )
    )
    stones = group(
        grounded(nature.rock(0.2 + 0.07 * (i % 3), i)).on(outline[i]) for i in (0, 1, 3, 10, 12, 13, 16, 19, 20, 27)
    )
    pads = (
        nature.lily_pad(True).at(-2.1, 0, 0.6)
        + nature.lily_pad().at(-1.5, 0, 1.1)
        + nature.lily_pad(True).at(1.8, 0, 0.7)
    )
    bridge = buildings.arched_bridge(3.3, 0.95).turn(90).at(0.3)
    return (
        nature.pond(outline, mix(SEA, SHALLOWS, 0.3))
        + koi
        + stones
        + pads
        + bridge
        + shadow_of(bridge)
        + nature.reeds(1).at(-2.7, 0, 1.2)
        + nature.reeds(2).at(2.7, 0, 0.9)
    ).on(plan.POND)


def _roadside():
    """Between the road and the beach."""
    beached = props.rowing_boat(SKY).turn(70, 0, 12).at(y=0.08)
    net = (
        buildings.lattice(1.5, 0.8, 6, 4, mix(TEAL, GLASS, 0.6), PINE).at(y=0.25)
        + box(0.09, 1.15, 0.09, TIMBER).at(0.8).paired()
    )
    things = (
        (beached, -3.3, 22),
        (net, -3.3, 24.4),
        (props.barrel(), -3.0, 20.4),
        (nature.rock(0.45, 2), -4.1, 27.5),
        (props.stone_lantern(), -4.2, 32),
        (nature.cloud_pine().turn(45), -4.1, 34.5),
        (nature.rock(0.35, 5), -4.5, 41),
        (props.stone_lantern(), -4.3, 44),
    )
    return _set_down(*((thing, plan.seen(right, up)) for thing, right, up in things))


def _offshore():
    rocks = (
        (13.5, 8, 0.7),
        (14.8, 7.2, 0.4),
        (21, 17, 1.1),
        (22.6, 16.4, 0.55),
        (26, 35, 1.0),
        (27.4, 36.4, 0.6),
        (18, 51, 1.2),
        (19.8, 50, 0.6),
        (21, -6, 0.8),
        (36, 8, 1.3),
        (38, 7, 0.7),
        (1, 64, 0.9),
        (34, 50, 1.2),
    )
    buoys = ((8.5, 16, GOLD), (3.9, 40, LACQUER))
    return group(
        nature.sea_rock(size, i).on(plan.seen(right, up)) for i, (right, up, size) in enumerate(rocks)
    ) + group(props.buoy(colour).on(plan.seen(right, up)) for right, up, colour in buoys)


def models():
    yield "Sea", Model(flat(plan.SEA, SEA).using("Water").at(y=plan.WATER_LEVEL))
    harbour = facing_camera(
        _roads() + _roadside() + _quay() + _carriers_path() + _truck_yard() + _forecourt() + _koi_pond() + _offshore()
    )
    yield "Harbour", Model(harbour)
    yield "Harbour_Dusk", Model(at_dusk(harbour, plan.LAMPS))
    yield "Warehouse", Model(facing_camera(_warehouse().on([-value for value in plan.WAREHOUSE])))
