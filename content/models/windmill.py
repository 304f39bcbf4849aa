"""The village's windmill: a tower, and its sails, which the scene turns about their axle."""

from model_kit import *
from parts import props
from parts.palette import *

# The axle leaves the tower's cap towards -Z, at this height; the sails' model has its hub at its origin.
AXLE_HEIGHT = 2.55
AXLE_REACH = 0.62


def _tower(lit=False):
    body = lathe(
        [
            (0.78, 0, STONE),
            (0.74, 0.22),
            (0.66, 0.22, PAPER),
            (0.46, 2.3),
            (0.6, 2.3, WOOD),
            (0.6, 2.42),
            (0.5, 2.42, LACQUER),
            (0.3, 2.95),
            (0, 3.15, shade(LACQUER, 0.2)),
        ],
        PAPER,
        8,
    )
    door = box(0.34, 0.62, 0.12, TIMBER, 0.03).at(0, 0.22, -0.66)
    window = box(0.22, 0.26, 0.1, INK).at(0, 1.35, -0.56)
    axle = rod((0, AXLE_HEIGHT, -0.3), (0, AXLE_HEIGHT, -AXLE_REACH), 0.07, TIMBER)
    tower = body + door + window + axle
    if lit:
        tower += props.paper_lantern(size=0.6).at(0.32, 1.12, -0.72)
    return shadowed(tower, feather=0.35)


def _sails():
    """In the XY plane, facing -Z, so that a turn about Z spins them."""
    blade = box(0.09, 1.5, 0.07, TIMBER).at(y=0.1) + box(0.5, 1.0, 0.03, PAPER).at(0.3, 0.55, 0.03)
    hub = cylinder(0.13, 0.16, LACQUER, 8).turn(x=-90)
    return group(blade.turn(z=90 * i) for i in range(4)) + hub


def models():
    yield "Windmill", Model(_tower())
    yield "Windmill_Sails", Model(_sails())
    # The festival's evening: lit by its own lantern.
    yield "Windmill_Dusk", Model(at_dusk(_tower(lit=True), [((0.3, -0.9), 1.4)]))
    yield "Windmill_Sails_Dusk", Model(at_dusk(_sails()))
