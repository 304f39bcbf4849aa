"""The one body that all people share, and the hair and hats that tell them apart.

Its nodes are Hips > (LegL, LegR, Torso > (Head, ArmL, ArmR)). Hair and hats are modelled about the middle of
the head, and whatever a hand holds about that hand.
"""

from dataclasses import dataclass, field

from model_kit import *
from parts.palette import *

HEAD_RADIUS = 0.28
HIP_HEIGHT = 0.25
ARM_LENGTH = 0.27


@dataclass
class Outfit:
    shirt: tuple
    trousers: tuple
    belt: tuple
    complexion: tuple = SKIN
    girth: float = 1.0
    # Worn on the head, and on the torso (which is modelled about the hips).
    head: Shape = Shape()
    torso: Shape = Shape()
    # Further nodes, by the name of the node that carries them.
    carried: dict = field(default_factory=dict)


def person(outfit):
    def node(name, shape, at, *children):
        return Node(name, shape, at, [*children, *outfit.carried.get(name, [])])

    shoulder = 0.19 * outfit.girth
    arm = lathe(
        [
            (0, -0.34, outfit.complexion),
            (0.062, -0.28),
            (0.05, -0.2),
            (0.078, -0.2, outfit.shirt),
            (0.055, 0.02),
            (0, 0.05),
        ],
        outfit.shirt,
        5,
    )
    leg = lathe([(0.062, -0.2), (0.085, 0.02)], outfit.trousers, 5) + ball(0.085, INK, 5, 3).scale(1.05, 0.65, 1.35).at(
        0, -HIP_HEIGHT + 0.06, 0.03
    )
    return node(
        "Hips",
        Shape(),
        (0, HIP_HEIGHT, 0),
        node("LegL", leg, (-0.095, 0, 0)),
        node("LegR", leg, (0.095, 0, 0)),
        node(
            "Torso",
            _torso(outfit),
            (0, 0, 0),
            node("Head", on_head(_face(outfit.complexion) + outfit.head), (0, 0.43, 0)),
            node("ArmL", arm.turn(z=-14), (-shoulder, 0.37, 0)),
            node("ArmR", arm.turn(z=14), (shoulder, 0.37, 0)),
        ),
    )


def on_head(shape):
    """From the middle of the head to the neck, with the chin raised so that the camera sees the face."""
    return shape.scale(1.06, 0.95, 1).turn(x=-14).at(y=0.24)


def held(name, shape, side=1, size=1.0):
    """A node for the right hand, or with `side` -1 for the left."""
    return Node(name, shape, (0.07 * side, -ARM_LENGTH, 0), size=size)


def on_face(shape, yaw=0.0, pitch=0.0):
    """Lays a flat shape on the head, `yaw` degrees to its right and `pitch` degrees down."""
    return shape.turn(x=90).at(z=HEAD_RADIUS * 0.99).turn(yaw, pitch)


def _torso(outfit):
    profile = [
        (0.2, -0.04, shade(outfit.shirt, 0.2)),
        (0.215, 0.09, outfit.shirt),
        (0.215, 0.09, outfit.belt),
        (0.212, 0.16),
        (0.212, 0.16, outfit.shirt),
        (0.18, 0.36),
        (0.07, 0.46, shade(outfit.shirt, 0.25)),
    ]
    return (lathe(profile, outfit.shirt, 8) + outfit.torso).scale(outfit.girth, 1, 0.88 * outfit.girth)


def _face(complexion):
    eye = disc(0.034, INK, 6, 0.048).at(y=0.004) + disc(0.013, WHITE, 3).at(0.008, 0.007, -0.018)
    return (
        ball(HEAD_RADIUS, complexion, 10, 6)
        + (on_face(eye, 22, 4) + on_face(disc(0.045, CHEEK, 5, 0.028), 39, 17)).paired()
        + on_face(flat([(-0.035, 0), (0.035, 0), (0.018, 0.026), (-0.018, 0.026)], shade(LACQUER, 0.4)), 0, 17)
    )


def apron(colour):
    rows = [
        [(-w, y, z - 0.05), (-w / 2, y, z), (w / 2, y, z), (w, y, z - 0.05)]
        for w, y, z in ((0.16, -0.08, 0.225), (0.15, 0.14, 0.222), (0.11, 0.34, 0.19))
    ]
    return skin(rows, [colour] * 3, closed=False, outside=(0, 0, 1))


def scarf(colour):
    return lathe([(0.19, 0.35), (0.16, 0.45)], colour, 6) + flat([(-0.09, 0), (0.09, 0), (0, 0.15)], colour).turn(
        x=80
    ).at(0, 0.39, 0.185)


def skirt(colour):
    return lathe([(0.27, -0.13), (0.215, 0.09)], colour, 8)


def hair(colour):
    """A cap of hair that leaves the face free; the other styles add to it."""
    return dome(0.305, colour, 10, 3, -12).turn(x=-42)


def bob(colour):
    rings = [
        [(x, y, z) for x, z in circle(radius, 10)[3:] + circle(radius, 10)[:2]]
        for radius, y in ((0.29, -0.2), (0.335, -0.05), (0.27, 0.17))
    ]
    return skin([ring[1:-1] for ring in rings], [shade(colour, 0.2), colour, colour], closed=False)


def bun(colour):
    return ball(0.125, colour, 6, 3).at(0, 0.32, -0.12)


def pigtails(colour):
    return ball(0.115, colour, 5, 3).scale(1, 1.25, 1).at(0.32, 0.08, -0.07).paired()


def quiff(colour):
    return group(
        cone(0.11, 0.17, colour, 4).at(y=0.26).turn(0, pitch, roll)
        for pitch, roll in ((25, 0), (8, 26), (8, -26), (-18, 0))
    )


def moustache(colour):
    return ball(0.055, colour, 4, 3).scale(1.5, 0.7, 0.7).turn(z=-18).at(0.07, -0.075, 0.27).paired()


def beard(colour):
    return ball(0.15, colour, 6, 3).scale(1.15, 1, 0.7).at(0, -0.2, 0.18)


def glasses(colour):
    rim = ribbon(circle(0.062, 6), [(0, colour), (-0.018, colour)], closed=True).at(y=0.014)
    return on_face(rim, 20, 4).paired()


def headband(colour):
    knot = cone(0.055, 0.16, colour, 3).turn(z=-40).paired().turn(z=-30).at(0.24, 0.17, -0.08)
    return (lathe([(0.315, 0.08), (0.285, 0.17)], colour, 10) + knot).turn(x=-14)


def chef_hat(band, height=0.3):
    top = 0.2 + height
    profile = [
        (0.28, 0.16, band),
        (0.255, 0.25),
        (0.255, 0.25, shade(WHITE, 0.14)),
        (0.235, top - 0.15),
        (0.31, top - 0.07, WHITE),
        (0.24, top + 0.03),
        (0, top + 0.06),
    ]
    return lathe(profile, WHITE, 8).turn(x=-14)


def straw_hat(colour=STRAW, band=LACQUER):
    profile = [
        (0.44, 0.13, shade(colour, 0.15)),
        (0.24, 0.27, colour),
        (0.24, 0.27, band),
        (0.19, 0.305),
        (0.19, 0.305, colour),
        (0, 0.43, tint(colour, 0.4)),
    ]
    return lathe(profile, colour, 9).turn(x=-18)


def cap(colour, peak):
    visor = flat([(-0.2, 0.16), (0.2, 0.16), (0.15, 0.44), (-0.15, 0.44)], peak).at(y=0.11)
    return (dome(0.34, colour, 10, 2, 18) + visor).turn(x=-18)


def brimmed_hat(colour, band):
    profile = [
        (0.41, 0.14),
        (0.26, 0.17),
        (0.26, 0.17, band),
        (0.25, 0.24),
        (0.25, 0.24, colour),
        (0.2, 0.36),
        (0, 0.39),
    ]
    return lathe(profile, colour, 8).turn(x=-20)
