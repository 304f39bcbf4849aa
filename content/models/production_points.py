"""The five production points, each about its own origin. POINT_Ground is the bare place; POINT_Built is added to it
when the point is unlocked, and until then "Point_Unbuilt" stands there.

The three islands share one plan, so that their jetties and workers' places match the template "ProductionPoint_01".
"""

from model_kit import *
from parts import buildings, food, nature, plan, props
from parts.palette import *

WATER = plan.WATER_LEVEL
PADDY_WATER = rgb("#8FDCC8")
THATCH = rgb("#DDAE5C")
# (outline, height) from the lowest up.
TERRACES = [
    (smooth(outline, 2, True), height)
    for outline, height in (
        ([(-4.6, -2.6), (0.2, -2.0), (2.6, -0.6), (4.2, 3.6), (0.5, 5.4), (-4.2, 3.6)], 0.14),
        ([(-2.9, 0.2), (0.8, -0.1), (3.3, 1.0), (4.0, 3.9), (0.5, 5.3), (-3.2, 3.7)], 0.55),
        ([(-0.9, 2.3), (2.9, 2.0), (3.9, 4.2), (0.6, 5.3), (-1.5, 4.2)], 0.96),
    )
]
FURROWS = spread(-3, 6, 17)
EEL_POND = smooth([(-4.0, -1.8), (-0.6, -2.4), (1.2, -0.8), (1.0, 2.2), (-1.6, 3.4), (-4.2, 1.8)], 2, True)


def _set_down(*placed):
    return group(shadowed(thing).at(x, 0, z) for thing, x, z in placed)


def _island(seed, *placed):
    outline = smooth(wobble(circle(3.95, 10), 0.12, seed), 2, True)
    plants = group(
        (nature.flowers(WHITE, i) if i % 3 == 0 else nature.tuft(shade(GRASS, 0.12))).on(point)
        for i, point in enumerate(wobble(circle(2.9, 11), 0.12, seed))
    )
    return (
        flat(outline, GRASS)
        + nature.shore(outline, GRASS, closed=True)
        + nature.bare_patch(2.1, SAND, seed, 1.7).at(-0.7, 0, -1.0)
        + plants
        + nature.sea_rock(0.6, seed).at(-2.6, 0, 5.6)
        + _set_down(*placed)
    )


def _landing(ingredient, roof):
    """The jetty that ships lie at, the deck that is fished from, the hut and the day's catch."""
    hut = buildings.house(2.3, 1.8, roof, food.INGREDIENT_COLOURS[ingredient]).scale(0.9)
    crates = food.crate_of(ingredient).scale(1.3)
    return (
        buildings.jetty(4.2, 1.2, WATER - 0.05).at(-5.0, 0, -0.8)
        + buildings.jetty(2.6, 2.2, WATER - 0.05).at(1.1, 0, -4.2)
        + _set_down((hut, 0.5, 1.5), (crates, -2.3, -2.0), (crates.turn(80), -1.4, -2.6))
    )


def _floats(points, colour):
    return (
        tube([(x, 0.04, z) for x, z in points], 0.035, PAPER, 3)
        + group(ball(0.13, (colour, WHITE)[i % 2], 5, 3).on(point, 0.05) for i, point in enumerate(points[1:]))
    ).at(y=WATER)


def _frame(width, height):
    """Two posts and a beam, along X."""
    return box(0.09, height, 0.09, TIMBER).at(width / 2).paired() + box(width + 0.3, 0.07, 0.07, WOOD).at(
        y=height - 0.12
    )


def _salmon():
    ring = circle(1.45, 12)
    school = group(
        food.fish().scale(0.75, 0.5, 0.75).turn(-i * 72).on(point, WATER + 0.03)
        for i, point in enumerate(circle(0.75, 5))
    )
    pen = (
        _floats([ring[-1], *ring], AMBER)
        + soft_patch(circle(1.3, 12), INDIGO.faded(0.3), 0.15).at(y=WATER + 0.02)
        + school
    )
    drying = _frame(1.6, 1.25) + group(
        food.fish().scale(0.7).turn(0, 90).turn(180).at(x, 0.75) for x in spread(-0.55, 0.55, 4)
    )
    net = _frame(1.4, 1.1) + buildings.lattice(1.3, 0.8, 6, 4, mix(TEAL, GLASS, 0.6), PINE).at(0, 0.18, -0.05)
    boats = props.afloat(props.rowing_boat(LACQUER).turn(70)).at(-4.4, 0, 3.6) + props.afloat(
        props.rowing_boat(SKY).turn(10)
    ).at(-1.3, 0, -5.9)
    return (
        _island(
            3,
            (nature.rock(0.5, 2), 2.9, -0.9),
            (nature.fir(PINE, 1).scale(0.9), -1.0, 3.0),
            (nature.bush(LEAF, 4), 2.6, 2.2),
        ),
        _landing("Salmon", SLATE)
        + pen.at(4.9, 0, -4.4)
        + boats
        + _set_down((drying, 1.7, -1.4), (net.turn(90), -2.6, 2.0), (buildings.lighthouse().scale(0.9), 2.7, 0.6)),
    )


def _nori():
    def rack(x, z):
        stakes = group(cylinder(0.045, 0.75, BAMBOO, 4).at(sx, 0, sz) for sx in (-0.42, 0.42) for sz in (-1.1, 0, 1.1))
        weed = group(
            box(0.8, 0.06, 0.26, NORI, top=mix(NORI, PINE, 0.3 + i % 2 * 0.5)).at(0, 0.2, sz)
            for i, sz in enumerate(spread(-0.95, 0.95, 6))
        )
        return (stakes + weed + shadow_of(weed, corners=4)).at(x, WATER, z)

    sheets = group(buildings.panel(0.36, 0.4, NORI).at(x, y, -0.04) for x in (-0.45, 0, 0.45) for y in (0.14, 0.62))
    screen = (box(1.5, 1.15, 0.06, STRAW, 0.02) + sheets).turn(x=24)
    return (
        _island(8, (nature.cloud_pine().turn(45).scale(1.2), 2.6, 1.6), (nature.rock(0.75, 5), -1.0, 3.1)),
        _landing("Nori", PINE)
        + rack(3.6, -5.3)
        + rack(4.9, -4.4)
        + rack(6.1, -3.0)
        + rack(-1.3, -6.2)
        + _set_down((screen, 1.2, -1.2), (screen, 2.6, -1.6), (screen.turn(90), -2.6, 1.9)),
    )


def _shrimp():
    trap = (
        lathe(
            [
                (0.05, 0.1, INK),
                (0.2, 0, TIMBER),
                (0.3, 0.12, STRAW),
                (0.32, 0.3, WOOD),
                (0.32, 0.48, STRAW),
                (0.28, 0.66, WOOD),
                (0, 0.85, STRAW),
            ],
            STRAW,
            7,
        )
        .turn(x=90)
        .at(0, 0.3, -0.4)
    )
    stack = trap.at(0.32).paired() + trap.at(y=0.52)
    tub = (
        lathe([(0.6, 0), (0.7, 0.4), (0.6, 0.4, PINE_WOOD), (0.6, 0.33, SHALLOWS), (0, 0.33)], WOOD, 10)
        + food.shrimp().scale(0.7).at(0.26, 0.37).paired()
    )
    line = smooth([(3.0, -6.2), (4.8, -5.6), (5.2, -3.8), (6.6, -2.6)])
    sunk = group(
        (trap.turn(40 * i).at(y=-0.22) + food.shrimp().scale(0.7).turn(70 * i).at(y=0.45)).at(x, WATER, z)
        for i, (x, z) in enumerate(((3.7, -4.9), (5.8, -4.8), (5.6, -2.3), (-1.4, -5.8)))
    )
    return (
        _island(
            5,
            (nature.palm(1), 2.5, 1.6),
            (nature.palm(3).scale(0.8), -1.1, 3.0),
            (nature.palm(4).scale(0.85), 3.0, -0.2),
        ),
        _landing("Shrimp", THATCH) + _floats(line, SHRIMP) + sunk + _set_down((stack, 1.8, -1.5), (tub, -2.4, 1.9)),
    )


def _terrace(outline, height):
    bank = [
        (-0.25, shade(LEAF, 0.3), height - 0.45),
        (0, GRASS, height),
        (0.2, tint(GRASS, 0.25), height),
        (0.28, shade(EARTH, 0.3), height - 0.06),
    ]
    bed = inset(outline, 0.5)
    rows = ([x for x in spread(-5, 5, 41) if contains(bed, (x, z))] for z in FURROWS)
    furrows = group(
        buildings.slab(row[0], row[-1], z - 0.07, z + 0.07, shade(EARTH, 0.16))
        for row, z in zip(rows, FURROWS)
        if len(row) > 1
    )
    return ribbon(outline, bank, True) + (flat(inset(outline, 0.28), EARTH) + furrows.at(y=0.01)).at(y=height - 0.06)


def _paddy(index):
    outline, height = TERRACES[index]
    above = [inset(upper, -0.35) for upper, _ in TERRACES[index + 1 :]]
    bed = inset(outline, 0.42)
    spots = [
        (x, z)
        for x in spread(-5, 5, 21)
        for z in FURROWS
        if contains(bed, (x, z)) and not any(contains(upper, (x, z)) for upper in above)
    ]
    shoot = nature.tuft(LEAF, 0.36 + 0.1 * index, (tint(GRASS, 0.3), BAMBOO, GOLD)[index])
    return (flat(inset(outline, 0.24), PADDY_WATER) + group(shoot.on(spot) for spot in spots)).at(y=height - 0.03)


def _farmyard(ingredient, roof):
    """The barn and the loads that wait by the road."""
    crates = food.crate_of(ingredient).scale(1.3)
    barn = buildings.house(2.4, 1.9, roof, food.INGREDIENT_COLOURS[ingredient]).scale(0.9)
    return _set_down((barn, 4.0, -0.9), (crates, 3.3, -3.2), (crates.turn(75), 2.5, -3.5))


def _farm_ground(*placed):
    return nature.bare_patch(3.0, SAND, 2, 1.9).at(1.4, -0.002, -3.3) + _set_down(*placed)


def _rice():
    scarecrow = (
        cylinder(0.04, 1.2, TIMBER, 4)
        + box(1.0, 0.14, 0.12, INDIGO, 0.04).at(y=0.85)
        + cone(0.26, 0.65, INDIGO, 6).at(y=0.45)
        + ball(0.17, PAPER, 6, 4).at(y=1.18)
        + cone(0.36, 0.22, STRAW, 7).at(y=1.27)
    ).turn(45)
    return (
        _farm_ground((nature.bamboo(4), -4.8, 3.6), (nature.rock(0.4, 9), -4.2, -3.0))
        + group(_terrace(*terrace) for terrace in TERRACES),
        group(_paddy(index) for index in range(len(TERRACES)))
        + _farmyard("Rice", THATCH)
        + scarecrow.at(1.2, 0.9, 3.6)
        + _set_down((props.haystack(), -2.2, -3.5), (props.haystack().scale(0.75), -1.2, -4.2)),
    )


def _eel():
    eels = group(
        food.eel().scale(1.3, 0.8, 1.4).turn(heading).at(x, 0.04, z)
        for heading, x, z in ((20, -2.8, 0.4), (130, -1.4, 1.7), (250, -1.8, -0.7), (320, -0.3, 0.4))
    )
    reeds = group(nature.reeds(i).scale(1.2).on(EEL_POND[i]) for i in (9, 10, 12, 13, 15, 16, 18, 21))
    pads = group(
        nature.lily_pad(i == 1).at(x, 0, z)
        for i, (x, z) in enumerate(((-3.2, 1.3), (-2.6, 1.9), (0.2, 1.5), (-3.1, -0.9)))
    )
    basket = lathe([(0.25, 0), (0.36, 0.3, WOOD), (0.17, 0.62, STRAW), (0.24, 0.75), (0, 0.66, TIMBER)], STRAW, 7)
    water = nature.pond(EEL_POND, mix(TEAL, SHALLOWS, 0.35)).at(y=0.008)
    return (
        _farm_ground(
            (nature.tree(LEAF, 5), 1.6, 3.6), (nature.rock(0.55, 3), -4.6, 1.9), (nature.rock(0.3, 8), -4.4, -1.7)
        )
        + nature.pond(EEL_POND, EARTH)
        + reeds,
        water
        + eels
        + pads
        + _farmyard("Eel", PLUM)
        + buildings.jetty(2.0, 1.0, 0).at(0.6, 0.12, -0.6)
        + buildings.fence([(-3.6, 3.6), (-1.6, 4.2), (0.4, 3.9)], BAMBOO)
        + _set_down((basket, -2.6, -3.1), (basket.scale(0.8), -1.9, -3.4)),
    )


def _unbuilt():
    stakes = [(-1.2, -0.6), (1.2, -0.6), (1.2, 1.2), (-1.2, 1.2)]
    plot = group(cylinder(0.06, 0.45, PINE_WOOD, 5, top=LACQUER).on(stake) for stake in stakes) + group(
        rod((a[0], 0.33, a[1]), (b[0], 0.33, b[1]), 0.022, PAPER, 3) for a, b in zip(stakes, stakes[1:] + stakes[:1])
    )
    return plot + _set_down((props.signpost(), -1.3, -1.5), (props.log_pile(), 0.2, 0.3))


def models():
    for name, make in (("Salmon", _salmon), ("Nori", _nori), ("Shrimp", _shrimp), ("Rice", _rice), ("Eel", _eel)):
        ground, built = make()
        yield f"{name}_Ground", Model(facing_camera(ground))
        yield f"{name}_Built", Model(facing_camera(built))
    yield "Point_Unbuilt", Model(facing_camera(_unbuilt()))
