"""The shrimp that greets the guests, and the restaurant's cat."""

from model_kit import *
from parts.palette import *


def _shrimp():
    tub = lathe(
        [
            (0.42, 0),
            (0.5, 0.3),
            (0.5, 0.3, INDIGO),
            (0.51, 0.38),
            (0.43, 0.38, PINE_WOOD),
            (0.43, 0.32, SHALLOWS),
            (0, 0.32),
        ],
        WOOD,
        10,
    )
    spine = [
        (0, 0.2, -0.5),
        (0, 0.02, -0.34),
        (0, 0.02, -0.1),
        (0, 0.2, 0.03),
        (0, 0.42, 0.03),
        (0, 0.62, 0),
        (0, 0.82, 0.03),
        (0, 0.95, 0.1),
    ]
    body = tube(spine, [0.05, 0.11, 0.16, 0.2, 0.23, 0.25, 0.19, 0], [SHRIMP, tint(SHRIMP, 0.6)] * 2 + [SHRIMP] * 4, 8)
    tail = flat([(0, 0), (-0.2, 0.26), (0, 0.2), (0.2, 0.26)], LACQUER).two_sided().turn(x=-115).at(0, 0.16, -0.48)
    eye = (ball(0.085, WHITE, 6, 4) + ball(0.045, INK, 5, 3).at(0, 0.015, 0.06)).at(0.11, 0.76, 0.18)
    feeler = tube([(0.05, 0.9, 0.06), (0.14, 1.2, 0.05), (0.34, 1.3, -0.05)], 0.017, LACQUER, 3)
    claw = rod((0, 0, 0), (0.16, 0.06, 0.08), 0.035, SHRIMP) + ball(0.08, LACQUER, 5, 3).at(0.2, 0.09, 0.1)
    claws = [Node("ClawR", claw, (0.19, 0.48, 0.08)), Node("ClawL", claw.scale(-1, 1, 1), (-0.19, 0.48, 0.08))]

    def waving(angle):
        return {"ClawR": Pose(z=angle), "ClawL": Pose(z=-angle)}

    def sway(t):
        return {"Shrimp": Pose(z=5 * wave(t)), **waving(18 * wave(t, 2))}

    def somersault(t):
        return {"Shrimp": Pose(-360 * ease(t), move=(0, 4.4 * t * (1 - t), 0)), **waving(50 * pulse(t))}

    def twirl(t):
        return {"Shrimp": Pose(y=720 * ease(t), size=(1, 1 + 0.2 * pulse(t) * wave(t, 3), 1)), **waving(60 * pulse(t))}

    root = Node("Tub", tub, children=[Node("Shrimp", body + tail + (eye + feeler).paired(), (0, 0.32, 0.06), claws)])
    return Model(root, [Clip("Idle", 2.0, sway), Clip("Tap1", 0.9, somersault), Clip("Tap2", 1.2, twirl)])


def _cat():
    fur = blob(0.26, WHITE, AMBER, roughness=0).scale(1.2, 0.75, 0.95).at(y=0.14)
    eye = rod((0.035, 0.02, 0.165), (0.11, 0.03, 0.125), 0.012, INK, 3)
    head = (
        ball(0.17, WHITE, 8, 4).scale(1.1, 0.9, 1)
        + (cone(0.075, 0.15, AMBER, 4).turn(z=-22).at(0.08, 0.1) + eye).paired()
    )
    tail = tube([(0, 0, 0), (-0.1, 0, 0.18), (0.05, 0, 0.33), (0.2, 0, 0.34)], [0.055, 0.055, 0.05, 0.01], AMBER)

    def sleep(t):
        return {"Body": Pose(size=(1, 1 + 0.07 * wave(t), 1)), "Tail": Pose(y=-22 * pulse(t, 0.5, 0.9, 0.2))}

    parts = [
        Node("Body", fur + head.turn(x=-15).at(0.2, 0.19, 0.17), (0, 0.1, 0)),
        Node("Tail", tail, (-0.25, 0.16, 0)),
    ]
    return Model(Node("Cushion", box(0.85, 0.12, 0.8, LACQUER, 0.055), children=parts), [Clip("Idle", 3.0, sleep)])


def models():
    yield "RestaurantShrimp", _shrimp()
    yield "Cat", _cat()
