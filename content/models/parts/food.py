"""Ingredients, dishes and the crates that they travel in."""

from model_kit import *
from parts.palette import *


def fish(colour=SALMON, back=SLATE):
    """One unit long, on its side, centred on the origin with its nose towards +Z."""
    body = lathe(
        [(0.04, -0.32), (0.17, -0.02), (0.16, 0.2), (0.16, 0.2, tint(back, 0.55)), (0.11, 0.38), (0, 0.5)], colour, 6
    )
    tail = flat([(0, -0.24), (-0.19, -0.52), (0, -0.44), (0.19, -0.52)], shade(colour, 0.2))
    return body.turn(x=90).scale(1.1, 0.65, 1) + tail.two_sided() + disc(0.03, INK, 4).at(0.03, 0.095, 0.32)


def shrimp():
    """Curled up on its side, centred on the origin."""
    path = [(0.3, 0, 0.22), (0.05, 0, 0.3), (-0.2, 0, 0.2), (-0.28, 0, -0.03), (-0.14, 0, -0.24), (0.06, 0, -0.27)]
    stripes = [SHRIMP, SHRIMP, tint(SHRIMP, 0.7), SHRIMP, tint(SHRIMP, 0.7), SHRIMP]
    return tube(path, [0, 0.16, 0.15, 0.13, 0.1, 0.05], stripes, 5) + flat(
        [(0.02, -0.27), (0.28, -0.42), (0.28, -0.12)], LACQUER
    ).at(y=0.03)


def eel():
    """One unit long, wriggling along Z."""
    path = [(0.11 * wave(z, 1.5), 0, z) for z in spread(-0.5, 0.44, 7)] + [(-0.1, 0, 0.54)]
    return tube(path, [0, 0.05, 0.07, 0.08, 0.08, 0.08, 0.085, 0], EEL, 4) + disc(0.025, WHITE, 4).at(
        -0.09, 0.085, 0.44
    )


def rice_sack():
    profile = [
        (0.26, 0, shade(CARD, 0.15)),
        (0.33, 0.2, CARD),
        (0.26, 0.44),
        (0.31, 0.52, PAPER),
        (0.25, 0.5, WHITE),
        (0, 0.64),
    ]
    return lathe(profile, CARD, 7)


def nori_bundle():
    return box(0.5, 0.16, 0.7, NORI, top=mix(NORI, PINE, 0.5)) + box(0.52, 0.175, 0.16, PAPER)


def nigiri(topping=SALMON):
    return box(0.16, 0.08, 0.1, WHITE) + dome(0.075, topping, 5, 2).scale(1.55, 0.75, 1).at(y=0.075)


def maki(filling=SALMON):
    return cylinder(0.075, 0.1, NORI, 6, top=WHITE).at(y=0.002) + disc(0.035, filling, 4).at(y=0.106)


def sushi_board():
    return box(0.5, 0.04, 0.28, PINE_WOOD) + (nigiri().turn(70).at(-0.13) + maki().at(0.11)).at(y=0.04)


def open_crate(colour=PINE_WOOD):
    walls = box(0.6, 0.26, 0.44, colour, 0.025, top=shade(colour, 0.45))
    return walls + box(0.07, 0.29, 0.47, shade(colour, 0.25)).at(0.27).paired()


_CONTENTS = {
    "Salmon": lambda: group(fish().scale(0.72).turn(90 * side, -8).at(0, 0.05, 0.1 * side) for side in (-1, 1)),
    "Rice": lambda: rice_sack().scale(0.56).at(0.13, -0.1).paired(),
    "Nori": lambda: nori_bundle().scale(0.66).turn(90) + nori_bundle().scale(0.6).turn(70).at(y=0.1),
    "Shrimp": lambda: shrimp().scale(0.48).turn(z=14).at(0.14, 0.07).paired(),
    "Eel": lambda: group(eel().scale(0.8, 0.9, 0.62).turn(90 * side).at(0, 0.05, 0.1 * side) for side in (-1, 1)),
}
INGREDIENTS = list(_CONTENTS)
INGREDIENT_COLOURS = {"Salmon": SALMON, "Rice": STRAW, "Nori": PINE, "Shrimp": SHRIMP, "Eel": PLUM}


def heap_of(ingredient):
    """As much as fills a crate."""
    return _CONTENTS[ingredient]()


def crate_of(ingredient):
    return open_crate() + heap_of(ingredient).at(y=0.26)
