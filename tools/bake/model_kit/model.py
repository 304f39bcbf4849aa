"""A model: a tree of rigid nodes, and clips that move them."""

import math
from dataclasses import dataclass, field
from typing import Callable, NamedTuple

from model_kit.shape import Shape

# The size of a prop that only some clips show. Not 0, which would leave its normals without a direction.
HIDDEN = 0.001


@dataclass
class Node:
    """`shape` is modelled about the node's pivot, which lies `at` a point of its parent."""

    name: str
    shape: Shape = Shape()
    at: tuple = (0, 0, 0)
    children: list = field(default_factory=list)
    size: float = 1.0

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


class Pose(NamedTuple):
    """A node's turn about each axis, its way from where it rests, and its size: one number or one for each axis."""

    x: float = 0.0
    y: float = 0.0
    z: float = 0.0
    move: tuple = (0, 0, 0)
    size: object = None


class Clip(NamedTuple):
    """`poses(t)` gives {node name: Pose} as t goes from 0 to 1. Nodes that it leaves out are at rest."""

    name: str
    seconds: float
    poses: Callable


class Model:
    def __init__(self, root, clips=()):
        self.root = root if isinstance(root, Node) else Node("Root", root)
        self.clips = list(clips)

    def triangle_count(self):
        return sum(node.shape.triangle_count() for node in self.root.walk())


def wave(t, cycles=1, phase=0.0):
    """Swings between -1 and 1."""
    return math.sin(math.tau * (t * cycles + phase))


def ease(t):
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)


def pulse(t, start=0.0, end=1.0, ramp=0.15):
    """Eases up to 1 after `start`, and back to 0 by `end`."""
    return ease((t - start) / ramp) * ease((end - t) / ramp)


def keyed(t, *keys):
    """Eases from one key (t, value) to the next."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if t <= end:
            return first + (second - first) * ease((t - start) / (end - start))
    return keys[-1][1]
