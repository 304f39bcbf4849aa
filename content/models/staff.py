"""The cooks, the carriers and the carriers' crates."""

from model_kit import *
from parts import body, food, moves
from parts.palette import *


def _chop(t):
    lift = abs(wave(t, 2))
    return {
        "Torso": Pose(7 + 2 * lift),
        "Head": Pose(6, 6 * wave(t)),
        "ArmL": Pose(-72, 28),
        "ArmR": Pose(-70 - 48 * lift, -14),
        "Knife": Pose(size=1),
    }


def _toss(t):
    flight = max(0, 1 - (2.6 * (t - 0.5)) ** 2)
    flick = pulse(t, 0, 0.35, 0.17)
    return {
        "Hips": Pose(move=(0, 0.04 * flick, 0)),
        "Head": Pose(6 - 26 * flight),
        **moves.arms(72 + 40 * flick, 26),
        "Morsel": Pose(z=360 * ease((t - 0.12) / 0.76), move=(0, 0.62 * flight, 0), size=1.3),
    }


def _cook(trim, complexion, head):
    knife = box(0.035, 0.1, 0.04, TIMBER).at(y=-0.08) + prism(
        [(0, 0), (0.1, 0), (0.08, -0.2), (0, -0.27)], 0.02, STEEL
    ).turn(90).at(0, -0.08, 0.02)
    props = {
        "ArmR": [body.held("Knife", knife, size=HIDDEN)],
        "Torso": [Node("Morsel", food.nigiri(), (0, 0.32, 0.36), size=HIDDEN)],
    }
    outfit = body.Outfit(
        WHITE, IRON, trim, complexion, head=head + body.chef_hat(trim), torso=body.apron(trim), carried=props
    )
    return Model(body.person(outfit), [moves.IDLE, moves.WALK, Clip("Chop", 1.0, _chop), Clip("Toss", 1.1, _toss)])


def _holding(movement):
    return lambda t: {**movement(t), "Torso": Pose(-6), **moves.arms(68)}


def _carrier(shirt, complexion, head):
    outfit = body.Outfit(
        shirt, INDIGO, PAPER, complexion, girth=1.1, head=head, carried={"Torso": [Node("Hands", at=(0, 0.1, 0.42))]}
    )
    return Model(
        body.person(outfit),
        [
            moves.IDLE,
            moves.WALK,
            Clip("Hold", 2.4, _holding(moves.stand)),
            Clip("Carry", moves.WALK_SECONDS, _holding(moves.walk)),
        ],
    )


def models():
    yield "Cook_1", _cook(LACQUER, SKIN, body.hair(DARK_HAIR) + body.moustache(DARK_HAIR))
    yield "Cook_2", _cook(TEAL, SKIN, body.hair(BROWN_HAIR) + body.pigtails(BROWN_HAIR))
    yield "Carrier_1", _carrier(SKY, TANNED, body.hair(DARK_HAIR) + body.headband(WHITE) + body.quiff(DARK_HAIR))
    yield "Carrier_2", _carrier(AMBER, SKIN, body.hair(BROWN_HAIR) + body.cap(SKY, WHITE))
    for ingredient in food.INGREDIENTS:
        yield f"Carrier_Box_{ingredient}", Model(food.crate_of(ingredient))
