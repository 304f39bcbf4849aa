"""Plain, unlit shapes whose pixels and positions a test can foretell."""

from model_kit import *


def _cube(colour, material="Glow"):
    return box(1, 1, 1, rgb(colour)).at(y=-0.5).using(material)


def _puppet():
    ring = Node("Ring", _cube("#0000FF"), (0, -2, 0))
    return Node("Body", _cube("#FF0000"), children=[Node("Hand", _cube("#00FF00"), (2, 0, 0), [ring])])


def _hand(y):
    return lambda t: {"Hand": Pose(move=(0, y(t), 0))}


def _square(half):
    return [(-half, -half), (half, -half), (half, half), (-half, half)]


def models():
    clips = [Clip("Low", 1.0, _hand(lambda t: 0.0)), Clip("High", 1.0, _hand(lambda t: 2.0)),
             Clip("Raise", 1.0, _hand(lambda t: 2.0 * t))]
    yield "TestPuppet", Model(_puppet(), clips)
    yield "TestStatue", Model(_puppet())
    yield "TestCube", Model(_cube("#FFFFFF"))
    yield "TestPaletteCube", Model(_cube("#FFFFFF", "TestPalette"))
    yield "TestSea", Model(flat(_square(20), rgb("#FFFFFF")).using("Water"))
    yield "TestShore", Model(flat(_square(1), rgb("#FFFFFF")).using("Shore"))
