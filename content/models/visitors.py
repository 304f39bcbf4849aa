"""The restaurant's guests. Their clothes, hair and skin take their colours from the material "Visitor"."""

from model_kit import *
from parts import body, food, moves
from parts.palette import *

# The columns of the material's palette; the first is white, for everything that keeps its own colour.
PLAIN, SHIRT, TRIM, HAIR, COMPLEXION = (palette_column(index, 5) for index in range(5))


def _seated(poses):
    return {**poses, "Hips": Pose(move=(0, -0.07, 0)), "LegL": Pose(-82, -12), "LegR": Pose(-82, 12)}


def _wait(t):
    return _seated({**moves.stand(t), **moves.arms(58, 16)})


def _drum(t):
    return _seated(
        {"Torso": Pose(z=5 * wave(t, 2)), "Head": Pose(z=9 * wave(t, 2, -0.1)), **moves.arms(72, 8, 16 * wave(t, 4))}
    )


def _eat(t):
    bite = keyed(t, (0, 0), (0.15, 0), (0.4, 1), (0.6, 1), (1, 0))
    chewing = pulse(t, 0.45, 1) * wave(t, 5)
    return _seated(
        {
            "Torso": Pose(10 - 12 * bite),
            "Head": Pose(8 - 14 * bite + 5 * chewing),
            "ArmL": Pose(-60, 14),
            "ArmR": Pose(-66 - 52 * bite, -16 - 26 * bite),
            "Chopsticks": Pose(size=1),
            "Meal": Pose(size=1),
        }
    )


CLIPS = [
    moves.IDLE,
    moves.WALK,
    Clip("LookAround", 2.4, moves.look_around),
    Clip("Greet", 2.4, moves.greet),
    Clip("Stretch", 2.4, moves.stretch),
    Clip("Sit", 2.4, _wait),
    Clip("Drum", 2.4, _drum),
    Clip("Eat", 1.2, _eat),
]


def _visitor(clothes, hairstyles, extra):
    """One of the three hairstyles is shown, and the extra on about every second guest."""
    chopsticks = rod((0.012, 0.04, 0), (0.025, -0.22, 0.04), 0.013, LACQUER, 3).paired()
    options = {**{f"Style{index + 1}": style for index, style in enumerate(hairstyles)}, "Extra": extra}
    carried = {
        "Head": [Node(name, body.on_head(shape)) for name, shape in options.items()],
        "ArmR": [body.held("Chopsticks", chopsticks, size=HIDDEN)],
        "Hips": [Node("Meal", food.sushi_board(), (0, 0.19, 0.58), size=HIDDEN)],
    }
    root = body.person(body.Outfit(SHIRT, IRON, TRIM, COMPLEXION, head=body.hair(HAIR), torso=clothes, carried=carried))
    for node in root.walk():
        node.shape = node.shape.painted(lambda _, __, colour: colour._replace(u=colour.u or PLAIN.u)).using("Visitor")
    return Model(root, CLIPS)


def models():
    flower = body.on_face(disc(0.08, WHITE, 5) + disc(0.032, GOLD, 4).at(y=0.005), 48, -38).scale(1.16)
    yield "Visitor_1", _visitor(
        body.scarf(TRIM), [body.quiff(HAIR), body.cap(SHIRT, TRIM), body.bun(HAIR).scale(0.9)], body.glasses(INK)
    )
    yield "Visitor_2", _visitor(body.skirt(SHIRT), [body.bob(HAIR), body.bun(HAIR), body.pigtails(HAIR)], flower)
