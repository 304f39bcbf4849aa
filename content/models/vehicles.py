"""The ship, the truck and the dock crane."""

from model_kit import *
from parts import buildings, food, props
from parts.palette import *


def _glazing(width, depth, height, front_panes):
    """Windows on all four sides of a cabin."""
    pane = width / front_panes
    ends = group(
        buildings.panel(pane - 0.1, height, GLASS).at(pane * (i + 0.5) - width / 2, 0, -depth / 2 - 0.005)
        for i in range(front_panes)
    )
    sides = buildings.panel(depth - 0.25, height, GLASS).turn(90).at(-width / 2 - 0.05).paired()
    return ends + ends.turn(180) + sides


def _ship():
    """Its waterline is y = 0."""
    cabin = (
        box(0.9, 0.72, 0.9, WHITE, 0.06)
        + _glazing(0.8, 0.9, 0.26, 2).at(y=0.34)
        + box(1.06, 0.12, 1.1, SKY, 0.05).at(y=0.7)
        + lathe(
            [(0.17, 0.8), (0.16, 1.08), (0.16, 1.08, WHITE), (0.16, 1.18), (0.18, 1.18, INK), (0.18, 1.28), (0, 1.24)],
            GOLD,
            7,
        ).at(z=-0.15)
    )
    mast = cylinder(0.035, 1.25, TIMBER, 4) + prism([(0, 0.95), (0.45, 1.1), (0, 1.25)], 0.02, GOLD).turn(90)
    cargo = (
        food.open_crate().at(z=0.28)
        + food.open_crate(WOOD).scale(0.8).turn(15).at(0, 0.26, 0.3)
        + cylinder(0.17, 0.38, TEAL, 6, top=GLASS).at(z=0.75)
    )
    ring = ribbon(circle(0.09, 6), [(0, WHITE), (-0.08, WHITE)], True).turn(z=-100).at(0.69, 0.27, -0.3).paired()
    body = props.hull(3.0, 1.4, 0.52, LACQUER) + ring + (cabin.at(z=-0.6) + cargo + mast.at(z=1.1)).at(y=0.36)

    def bob(t):
        return {"Hull": Pose(1.8 * wave(t, 1, 0.25), 0, 3 * wave(t), (0, 0.025 * wave(t, 2), 0))}

    return Model(Node("Hull", body), [Clip("Idle", 3.6, bob)])


def _truck():
    wheel = lathe([(0.25, -0.1), (0.25, 0.07), (0.14, 0.11), (0.14, 0.11, PAPER), (0, 0.13)], INK, 8).turn(z=-90)
    wheels = group(wheel.at(0.5, 0.25, z) for z in (-0.62, 0.66)).paired()
    lamp = buildings.upright(disc(0.09, LAMPLIGHT, 6)).turn(180).at(0.33, 0.5, 1.145).paired()
    cab = (
        box(1.08, 0.48, 0.95, TEAL, 0.1).at(0, 0.24, 0.66)
        + (box(0.98, 0.56, 0.74, PAPER, 0.1) + _glazing(0.885, 0.74, 0.27, 1).at(y=0.16)).at(0, 0.62, 0.58)
        + box(1.12, 0.11, 0.12, STEEL).at(0, 0.24, 1.14)
        + lamp
    )
    bed = box(1.12, 0.36, 1.3, WOOD, 0.04, top=shade(WOOD, 0.4)).at(0, 0.36, -0.48)
    load = (food.open_crate().scale(1.25).at(z=-0.2) + food.rice_sack().scale(0.72).at(0.23, 0, -0.8).paired()).at(
        y=0.62
    )

    def rumble(t):
        return {"Body": Pose(z=0.8 * wave(t), move=(0, 0.012 * wave(t, 3), 0))}

    return Model(Node("Wheels", wheels, children=[Node("Body", cab + bed + load)]), [Clip("Idle", 0.75, rumble)])


def _crane():
    """At rest its jib points along +X."""
    foot = lathe([(0.42, 0), (0.38, 0.2), (0.2, 0.26, IRON), (0.18, 0.5)], STONE, 8)
    jib = (
        box(0.22, 1.9, 0.22, GOLD, 0.04).at(y=0.4)
        + box(2.3, 0.16, 0.16, GOLD, 0.04).at(0.55, 0).turn(z=14).at(y=2.1)
        + rod((0, 1.3, 0), (0.95, 2.36, 0), 0.05, AMBER)
        + box(0.4, 0.36, 0.34, IRON, 0.05).at(-0.5, 1.75)
    )
    load = Node("Load", food.open_crate().at(y=-1.25) + rod((0.28, -1, 0), (0, -0.7, 0), 0.015, INK, 3).paired())
    hook = Node("Hook", rod((0, 0, 0), (0, -0.72, 0), 0.02, INK, 3), (1.55, 2.5, 0), [load])

    def work(t):
        return {
            "Jib": Pose(y=keyed(t, (0, 0), (0.15, 0), (0.45, 80), (0.65, 80), (0.95, 0), (1, 0))),
            "Hook": Pose(5 * wave(t, 4)),
        }

    return Model(Node("Foot", foot, children=[Node("Jib", jib, children=[hook])]), [Clip("Idle", 10.0, work)])


def models():
    yield "Ship", _ship()
    yield "Truck", _truck()
    yield "Crane", _crane()
