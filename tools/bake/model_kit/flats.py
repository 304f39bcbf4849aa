"""Shapes that lie flat on y = 0 and face up."""

from model_kit.curves import circle, inset
from model_kit.solids import polygon, skin

UP = (0, 1, 0)


def flat(outline, colour):
    return polygon([(x, 0, z) for x, z in outline], UP, colour)


def disc(radius, colour, sides=8, depth=None):
    return flat(circle(radius, sides, depth), colour)


def ribbon(path, stripes, closed=False):
    """A band beside a path. Each stripe is (distance to the path's left, colour) or (distance, colour, y)."""
    rings = [
        [(x, height[0] if height else 0, z) for x, z in inset(path, distance, closed)]
        for distance, _, *height in stripes
    ]
    return skin(rings, [stripe[1] for stripe in stripes], closed, outside=UP)


def soft_patch(outline, colour, feather):
    """A decal that fills an anticlockwise outline and fades out over `feather` around it."""
    edge = ribbon(outline, [(0, colour), (-feather, colour.faded(0))], closed=True)
    return (flat(outline, colour) + edge).using("Decal")
