"""Those who work at the production points: an angler, a farmer with a hoe, and a gatherer with a dip net."""

from model_kit import *
from parts import body, food, moves
from parts.palette import *

# Where both hands meet on a tool.
GRIP = (0, 0.26, 0.27)
TOOL_AT_REST = -50


def _worker(shirt, head, tool, work, seconds, hanging=()):
    outfit = body.Outfit(
        shirt, INDIGO, STRAW, TANNED, head=head, carried={"Torso": [Node("Tool", tool, GRIP, list(hanging))]}
    )

    def rest(t):
        return {
            **moves.stand(t),
            **_wielding(TOOL_AT_REST, 0),
            **{node.name: Pose(-TOOL_AT_REST) for node in hanging[:1]},
        }

    return Model(body.person(outfit), [Clip("Idle", 2.4, rest), Clip("Work", seconds, work)])


def _wielding(pitch, lean, twist=0.0):
    return {"Torso": Pose(lean, twist), "Head": Pose(-lean / 2), "Tool": Pose(pitch), **moves.arms(62 - pitch / 4, 42)}


def _angle(t):
    strike = keyed(t, (0, 0), (0.55, 0), (0.6, -0.15), (0.68, 1), (0.88, 1), (1, 0))
    pitch, lean = -16 - 38 * strike + 2 * wave(t, 5), -12 * strike
    return {
        **_wielding(pitch, lean),
        "Line": Pose(-pitch - lean),
        "Catch": Pose(0, 50 * wave(t, 12), size=max(pulse(t, 0.6, 0.95, 0.05), HIDDEN)),
    }


def _hoe(t):
    swing = keyed(t, (0, 0), (0.5, 1), (0.66, 0), (1, 0))
    return _wielding(14 - 85 * swing, 16 - 24 * swing)


def _scoop(t):
    dip = pulse(t, 0, 0.65, 0.2)
    return _wielding(-30 + 48 * dip, 18 * dip, 28 * wave(t))


def _shaft(length, colour):
    return rod((0, 0, -0.1), (0, 0, length), 0.022, colour)


def models():
    catch = Node("Catch", food.fish().scale(0.55).turn(x=-90).at(y=-0.25), (0, -0.9, 0), size=HIDDEN)
    line = Node(
        "Line",
        rod((0, 0, 0), (0, -0.95, 0), 0.009, WHITE, 3) + ball(0.05, LACQUER, 4, 2).at(y=-0.75),
        (0, 0, 1.25),
        [catch],
    )
    blade = box(0.2, 0.2, 0.03, STEEL).at(0, -0.18, 0.72)
    net = lathe([(0, -0.2), (0.16, -0.12), (0.2, 0), (0.2, 0, LACQUER), (0.23, 0.02)], PAPER, 6).two_sided().at(z=1.0)
    yield "Fishing_Men_1", _worker(
        SKY, body.straw_hat() + body.beard(GREY_HAIR), _shaft(1.25, TIMBER), _angle, 5.0, [line]
    )
    yield "Fishing_Men_2", _worker(LACQUER, body.straw_hat(band=INDIGO), _shaft(0.75, TIMBER) + blade, _hoe, 1.5)
    yield "Fishing_Men_3", _worker(PAPER, body.straw_hat(band=TEAL), _shaft(0.8, BAMBOO) + net, _scoop, 2.6)
