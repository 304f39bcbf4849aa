"""The three sceneries: the same coast as a fishing village in spring, a town in autumn, and a bay at a festival."""

import math
import random
from typing import NamedTuple

from model_kit import *
from parts import buildings, food, nature, plan, props
from parts.palette import *
from parts.plan import seen


class Season(NamedTuple):
    grass: tuple
    # The first is the colour that the season is known by.
    crowns: tuple
    flowers: tuple
    roofs: tuple
    house_count: int
    # One house in so many has an upper floor; 0 for none.
    tall_every: int
    fields: tuple
    lit: bool = False


SPRING = Season(
    GRASS,
    (BLOSSOM, rgb("#FF9FC0"), rgb("#6DBE55"), BLOSSOM),
    (WHITE, BLOSSOM, GOLD),
    (rgb("#DDAE5C"), SLATE, rgb("#DDAE5C")),
    10,
    0,
    ("Rice",),
)
AUTUMN = Season(
    rgb("#BFCB5C"),
    (rgb("#FF5A36"), rgb("#FF8A2B"), rgb("#F03E3E"), GOLD),
    (AMBER, LACQUER, WHITE),
    (SLATE, rgb("#C8604A"), rgb("#7C86B8")),
    15,
    2,
    ("Rice",),
)
FESTIVAL = Season(
    rgb("#4FDC8C"),
    (rgb("#FFB0E0"), rgb("#E0B0FF"), rgb("#50D8B8"), rgb("#FFB0E0")),
    (WHITE, rgb("#FF9FC0"), GLASS),
    (rgb("#7C90E0"), rgb("#FF6E5A"), rgb("#48C8BC")),
    10,
    4,
    ("Rice", "Eel"),
    lit=True,
)

# (point, width, depth), in the order in which the village grows.
HOUSES = [
    (plan.ARRIVAL_HOUSE, 3.4, 2.8),
    (plan.DEPARTURE_HOUSE, 3.6, 2.8),
    ((-7.0, 8.8), 3.4, 2.5),
    ((-16.2, 3.0), 3.2, 2.6),
    ((6.0, -10.4), 3.0, 2.4),
    ((-13.0, -16.0), 3.6, 2.6),
    ((-4.6, 16.0), 3.2, 2.5),
    ((-18.4, -12.4), 3.0, 2.5),
    ((-11.5, 15.0), 3.4, 2.6),
    ((-25.0, 1), 3.4, 2.6),
    ((-10, -24), 3.4, 2.6),
    ((3.5, -18), 3.2, 2.5),
    ((-19.5, -22), 3.6, 2.7),
    ((-19, 14), 3.4, 2.6),
    ((-26.5, -17.5), 3.2, 2.6),
]
LANDMARK = seen(-22.5, 17)
# Trees that frame the first view: (point, size).
FEATURE_TREES = [
    ((6.9, -3.2), 0.95),
    ((7.3, -6.4), 0.8),
    ((-3.7, 7.0), 0.9),
    ((-13.6, -1.8), 0.95),
    ((-11.6, -11.4), 0.95),
    ((-5.2, -16.2), 1.05),
    ((6.4, 14.4), 1.0),
    ((-11.4, 6.4), 0.9),
    ((3.0, -13.2), 0.9),
    ((-0.6, 14.6), 0.85),
]
# Where nothing grows: (left, right, front, back).
BUILT_OVER = [
    (-11, 4.6, -7.8, 5.0),
    (-13, -9, -7.8, -5.3),
    (-2.6, 10.5, 4.5, 10.8),
    (4, 10.5, -1, 12.6),
    (-2.8, 2.4, -12.5, -7),
    (-10, -3.4, -13.4, -9),
]
# How far to either side, and how far down the screen, the camera mostly looks. What lies beyond has less detail.
NEAR_REACH, NEAR_BOTTOM = 14, -20


def _is_near(point):
    right, up = plan.on_screen(point)
    return abs(right) < NEAR_REACH and up > NEAR_BOTTOM


class Planter:
    """Collects what stands on the land, and keeps things apart."""

    def __init__(self, season):
        self.shapes = []
        self._taken = [(plan.FIELDS[name], 6.0) for name in season.fields]
        for path, radius in ((plan.ROAD, 1.3), (plan.COAST, 0.6), *((lane, 0.85) for lane in plan.LANES)):
            self._taken += [(point, radius) for point, _ in along(path, 1.0)]

    def put(self, shape, point, radius=0.0):
        self.shapes.append(facing_camera(shape).on(point))
        if radius:
            self._taken.append((point, radius))

    def has_room(self, point, radius):
        x, z = point
        return (
            contains(plan.LAND, point)
            and not any(a - radius < x < b + radius and c - radius < z < d + radius for a, b, c, d in BUILT_OVER)
            and all(math.dist(point, other) > radius + reach for other, reach in self._taken)
        )

    def scatter(self, dice, centres, count, reach, radius, make):
        """Up to `count` things about each centre."""
        for x, z in centres:
            for _ in range(count):
                point = (dice.gauss(x, reach), dice.gauss(z, reach))
                if self.has_room(point, radius):
                    self.put(make(point), point, radius)


def _spots(dice, step, right, up):
    """An uneven grid over the given ranges of the screen's axes."""
    return [
        seen(r + dice.uniform(-0.4, 0.4) * step, u + dice.uniform(-0.4, 0.4) * step)
        for r in range(*right, step)
        for u in range(*up, step)
    ]


def _build_village(planter, season):
    for i, (point, width, depth) in enumerate(HOUSES[: season.house_count]):
        storeys = 2 if season.tall_every and i > 1 and i % season.tall_every == 0 else 1
        house = buildings.house(
            width,
            depth,
            season.roofs[i % 3],
            (INDIGO, LACQUER, TEAL, PLUM)[i % 4],
            (PAPER, CARD)[i % 2],
            storeys,
            season.lit,
        ).scale(0.9)
        clutter = (props.barrel(), props.log_pile().scale(0.7), props.chest(0.55))[i % 3]
        yard = nature.bare_patch(0.7 * width, mix(SAND, season.grass, 0.25), i, 0.78 * depth).at(-0.2, -0.005, -0.5)
        planter.put(
            yard + shadowed(house, feather=0.35) + shadowed(clutter, corners=5).at(-width / 2 - 0.5, 0, -0.6),
            point,
            2.4,
        )
    shrine = shadowed(buildings.pagoda(season.roofs[1], season.lit), feather=0.4) + grounded(buildings.torii()).at(
        z=-3.2
    )
    planter.put(nature.bare_patch(2.8, PAVING, 5, 3.6).at(z=-0.9) + shrine, LANDMARK, 3.6)
    for path in ([(-9.8, -4.6), (-9.8, 5.2), (-3, 5.2)], [(-12.5, -8.2), (-8.4, -8.2)]):
        planter.put(buildings.fence(path), (0, 0))


def _plant(planter, season, dice):
    def tree(point, size=None, colour=None):
        size = size or dice.uniform(0.8, 1.25)
        if not colour and dice.random() < 0.28:
            return shadowed(nature.fir(PINE, dice.randrange(99)).scale(size), corners=6, feather=0.35)
        return shadowed(
            nature.tree(colour or dice.choice(season.crowns), dice.randrange(999), _is_near(point)).scale(size),
            feather=0.4,
            corners=6,
        )

    def shrub(_):
        seed = dice.randrange(99)
        shape = (
            nature.rock(dice.uniform(0.3, 0.6), seed)
            if seed % 3 == 0
            else nature.bush(shade(season.grass, 0.15) if seed % 2 else LEAF, seed)
        )
        return shadowed(shape, corners=5)

    for i, (point, size) in enumerate(FEATURE_TREES):
        fallen = group(
            disc(0.09, season.crowns[0], 4, 0.06).turn(k * 50).on(spot, plan.MAT_LEVEL)
            for k, spot in enumerate(wobble(circle(1.1, 11), 0.6, i))
        )
        planter.put(tree(point, size, season.crowns[i % 2]) + fallen, point, 1.0)
    planter.scatter(dice, _spots(dice, 9, (-22, 22), (-32, 62)), 3, 1.9, 1.15, tree)
    planter.scatter(
        dice, _spots(dice, 15, (-44, -26), (-30, 70)) + _spots(dice, 14, (28, 50), (-36, -18)), 2, 2.0, 1.15, tree
    )
    planter.scatter(dice, _spots(dice, 7, (-18, 18), (-24, 46)), 1, 1.2, 0.55, shrub)
    meadow = _spots(dice, 4, (-16, 16), (-26, 48))
    planter.scatter(
        dice, meadow[::2], 2, 0.7, 0.25, lambda _: nature.flowers(dice.choice(season.flowers), dice.randrange(99))
    )
    planter.scatter(
        dice, meadow, 2, 1.0, 0.2, lambda _: nature.tuft(shade(season.grass, 0.12), dice.uniform(0.25, 0.4))
    )


def _land(season, dice):
    """The grass, mottled so that it is not one flat colour."""
    spots = [
        spot
        for spot in _spots(dice, 8, (-46, 40), (-40, 70))
        if contains(plan.LAND, spot) and min(math.dist(spot, point) for point in plan.COAST) > 4.5
    ]
    mottles = group(
        flat(
            smooth(wobble(circle(dice.uniform(1.8, 3.2), 6), 0.3, i), closed=True),
            tint(season.grass, 0.09) if i % 2 else shade(season.grass, 0.05),
        ).on(spot, 0.001 + 0.001 * (i % 2))
        for i, spot in enumerate(spots)
    )
    return flat(plan.LAND, season.grass) + mottles + nature.shore(plan.COAST, season.grass, closed=False)


def _boats(planter, *boats):
    for boat, heading, right, up in boats:
        planter.put(props.afloat(boat.turn(heading)), seen(right, up))


def _dress_spring(planter):
    _boats(planter, (props.rowing_boat(LACQUER), 20, 15.5, 2.5), (props.sailing_boat(WOOD, PAPER), 130, 15, 13))
    planter.put(shadowed(nature.bamboo(1)) + shadowed(nature.bamboo(2)).at(0.9, 0, 0.5), (-10.9, 1.4), 1.2)
    planter.put(shadowed(props.haystack()) + shadowed(props.haystack().scale(0.75)).at(1.1, 0, -0.3), (-9, -15.6), 1.4)


def _dress_autumn(planter):
    _boats(
        planter,
        (props.sailing_boat(INDIGO, PAPER), 100, 13, 12),
        (props.sailing_boat(TIMBER, AMBER), 150, 18, 5),
        (props.sailing_boat(LACQUER, PAPER), 120, 23, 26),
    )
    pumpkins = group(
        ball(0.2, AMBER, 7, 4).scale(1, 0.8, 1).at(x, 0.14) + cone(0.04, 0.12, PINE, 3).at(x, 0.28)
        for x in (-0.55, 0, 0.55)
    )
    planter.put(shadowed(buildings.stall(AMBER, pumpkins)), (-8.8, -15.4), 1.4)
    planter.put(shadowed(buildings.stall(INDIGO, food.crate_of("Salmon").at(0.4).paired()).turn(90)), (3.2, -7.2), 1.2)


def _dress_festival(planter):
    colours = (LACQUER, GOLD, BLOSSOM, AMBER)
    for start, end in plan.LANTERN_STRINGS:
        pools = group(
            soft_patch(circle(0.25, 8), AMBER.faded(0.3), 1.3).on(point, 0.05) for point, _ in along([start, end], 2.2)
        )
        planter.put(props.lantern_string(start, end, colours) + pools, (0, 0))
    planter.put(shadowed(buildings.stall(LACQUER, food.sushi_board().scale(1.3).at(0.42).paired())), (-8.6, -16.2), 1.4)
    planter.put(shadowed(buildings.stall(PLUM, food.crate_of("Shrimp").at(0.4).paired()).turn(90)), (3.2, -7.2), 1.2)
    planter.put(buildings.torii(2.2, 2.6).scale(1.3).at(y=plan.WATER_LEVEL), seen(14, 12.5))
    for right, up in ((-4.4, 18.5), (-4.4, 29.5), (-4.6, 38.5), (-8.4, 31)):
        planter.put(
            props.lamp_post(GOLD) + soft_patch(circle(0.4, 8), AMBER.faded(0.35), 1.8).at(-0.4, 0.05),
            seen(right, up),
            0.5,
        )
    for point in plan.FIELDS.values():
        planter.put(soft_patch(circle(3.5, 12), LAMPLIGHT.faded(0.4), 3.5).at(0.4, 0.003, -0.6), point)
    dice = random.Random(3)
    raft = box(0.42, 0.06, 0.42, TIMBER) + box(0.3, 0.34, 0.3, AMBER, top=LAMPLIGHT).using("Glow").at(y=0.06)
    for spot in _spots(dice, 4, (9, 24), (2, 19)) + _spots(dice, 4, (0, 1), (19, 32)):
        if (
            min(math.dist(spot, point) for point in plan.COAST) > 2.6
            and math.dist(spot, (12, 1)) > 3
            and dice.random() < 0.7
        ):
            glow = soft_patch(circle(0.2, 7), LAMPLIGHT.faded(0.45), 0.65).at(y=0.03)
            planter.put((raft.turn(dice.uniform(0, 90)) + glow).at(y=plan.WATER_LEVEL), spot)


def models():
    for name, season, dress in (
        ("Spring", SPRING, _dress_spring),
        ("Autumn", AUTUMN, _dress_autumn),
        ("Festival", FESTIVAL, _dress_festival),
    ):
        dice = random.Random(name)
        planter = Planter(season)
        _build_village(planter, season)
        dress(planter)
        _plant(planter, season, dice)
        land, things = _land(season, dice), group(planter.shapes)
        # The land has too few vertices to take the lamps' light.
        yield f"Scenery_{name}", Model(at_dusk(land) + at_dusk(things, plan.LAMPS) if season.lit else land + things)
