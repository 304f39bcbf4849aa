"""The seven managers, each with the token of their trade in one hand."""

from model_kit import *
from parts import body, food, moves
from parts.palette import *


def _show_off(t):
    raised = pulse(t, 0, 0.8)
    return {
        "Hips": Pose(y=20 * raised * wave(t, 2), move=(0, 0.07 * raised * abs(wave(t, 3)), 0)),
        "Head": Pose(-10 * raised),
        "ArmL": Pose(z=-35 * raised),
        "ArmR": Pose(-20 * raised, 0, 105 * raised),
        "Token": Pose(z=-105 * raised),
    }


def _supervise(t):
    return moves.look_around(2 * t) if t < 0.5 else moves.bow(2 * t - 1)


CLIPS = [moves.IDLE, moves.WALK, Clip("Action", 2.5, _show_off), Clip("IdleActive", 5.0, _supervise)]


def _manager(token, *clothes, **looks):
    return Model(body.person(body.Outfit(*clothes, **looks, carried={"ArmR": [body.held("Token", token)]})), CLIPS)


def models():
    ladle = rod((0, -0.05, 0), (0, 0.3, 0.22), 0.02, STEEL) + ball(0.08, STEEL, 6, 3).at(0, 0.34, 0.25)
    fan = flat([(0, 0), (-0.22, 0.2), (-0.09, 0.3), (0.09, 0.3), (0.22, 0.2)], GOLD).two_sided().turn(x=-50)
    sheaf = lathe([(0.06, -0.1), (0.035, 0.05, LACQUER), (0.13, 0.34, STRAW), (0, 0.44)], STRAW, 5).turn(0, 30, -20)
    yield "Manager_Torvik", _manager(
        ladle,
        WHITE,
        INK,
        GOLD,
        girth=1.3,
        torso=body.scarf(LACQUER),
        head=body.hair(GREY_HAIR) + body.chef_hat(GOLD, 0.5) + body.moustache(GREY_HAIR),
    )
    yield "Manager_Halvard", _manager(
        fan,
        INDIGO,
        INK,
        GOLD,
        torso=body.apron(PAPER),
        head=body.hair(AMBER) + body.quiff(AMBER) + body.headband(LACQUER),
    )
    yield "Manager_Salmon", _manager(
        food.fish().scale(0.6).turn(0, -60).at(0.04, 0.1, 0.12),
        INDIGO,
        IRON,
        GOLD,
        TANNED,
        girth=1.25,
        head=body.hair(MAPLE) + body.cap(WHITE, INK) + body.beard(MAPLE),
    )
    yield "Manager_RIce", _manager(
        sheaf,
        LEAF,
        TIMBER,
        PAPER,
        torso=body.skirt(LEAF),
        head=body.hair(DARK_HAIR) + body.bob(DARK_HAIR) + body.straw_hat(SAND),
    )
    yield "Manager_Nori", _manager(
        food.nori_bundle().scale(0.45).turn(x=-50).at(z=0.08),
        TEAL,
        NORI,
        PAPER,
        head=body.hair(NORI) + body.bun(NORI) + body.glasses(LACQUER),
    )
    yield "Manager_Shrimp", _manager(
        food.shrimp().scale(0.5).turn(x=-70).at(0.05, 0.08, 0.1),
        GOLD,
        SKY,
        WHITE,
        torso=body.skirt(GOLD),
        head=body.hair(SHRIMP) + body.pigtails(SHRIMP) + body.headband(WHITE),
    )
    yield "Manager_Eel", _manager(
        food.eel().scale(0.8).turn(x=-70).at(0.05, 0.1, 0.1),
        PLUM,
        INK,
        GOLD,
        TANNED,
        head=body.brimmed_hat(INDIGO, GOLD) + body.beard(GREY_HAIR) + body.moustache(GREY_HAIR),
    )
