"""Movements that many people share. Each gives the poses of the body's nodes at the moment t of a clip."""

from model_kit import *

# At normal speed this cycle suits a walk of two units a second.
WALK_SECONDS = 0.5


def arms(forward, inward=0.0, swing=0.0):
    """Both arms raised by `forward` and turned in by `inward`; `swing` lifts the right one and drops the left."""
    return {"ArmL": Pose(-forward + swing, inward), "ArmR": Pose(-forward - swing, -inward)}


def stand(t):
    breath = wave(t)
    return {
        "Torso": Pose(size=(1 - 0.012 * breath, 1 + 0.022 * breath, 1)),
        "Head": Pose(2 * breath, 7 * wave(t, 1, 0.2)),
        "ArmL": Pose(z=-3 * breath),
        "ArmR": Pose(z=3 * breath),
    }


def walk(t):
    stride = wave(t)
    return {
        "Hips": Pose(z=3 * stride, move=(0, 0.03 + 0.03 * wave(t, 2, 0.25), 0)),
        "Torso": Pose(5, -7 * stride),
        "Head": Pose(-4, 5 * stride),
        "LegL": Pose(-48 * stride),
        "LegR": Pose(48 * stride),
        **arms(0, swing=48 * stride),
    }


def look_around(t):
    turn = keyed(t, (0, 0), (0.2, 1), (0.4, 1), (0.65, -1), (0.8, -1), (1, 0))
    return {"Torso": Pose(y=25 * turn), "Head": Pose(y=45 * turn), "ArmR": Pose(-135 * pulse(t), -25 * pulse(t))}


def greet(t):
    raised = pulse(t)
    return {
        "Hips": Pose(move=(0, 0.09 * raised * abs(wave(t, 2)), 0)),
        "Head": Pose(z=8 * raised),
        "ArmR": Pose(z=raised * (115 + 22 * wave(t, 4))),
    }


def stretch(t):
    reach = pulse(t, ramp=0.3)
    return {
        "Torso": Pose(-10 * reach, 0, 10 * reach * wave(t), size=(1, 1 + 0.08 * reach, 1)),
        "Head": Pose(-12 * reach),
        "ArmL": Pose(z=-125 * reach),
        "ArmR": Pose(z=125 * reach),
    }


def bow(t):
    depth = pulse(t, 0.1, 0.7, 0.2)
    return {"Torso": Pose(32 * depth), "Head": Pose(12 * depth), **arms(25 * depth, 30 * depth)}


IDLE = Clip("Idle", 2.4, stand)
WALK = Clip("Walk", WALK_SECONDS, walk)
