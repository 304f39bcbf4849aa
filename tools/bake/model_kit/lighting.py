"""What is baked into things that never move: shadows, darkness near the ground, and the one side that is seen."""

import math

from model_kit.colours import mix, rgb, shade
from model_kit.curves import convex_hull, simplified
from model_kit.flats import soft_patch
from model_kit.shape import Shape, group
from model_kit.vectors import dot, face_normal, lerp, quaternion, rotate

SUNLIGHT = (-0.25, -0.85, 0.45)
VIEW = rotate([(0, 0, 1)], quaternion(40, 45, 0))[0]
SHADOW = rgb("#353090")
SHADOW_LIFT = 0.045
DUSK = rgb("#C4BCEE")
EVENING_SKY = rgb("#7060F0")
LAMPLIT = rgb("#FFE6C4")


def grounded(shape, reach=0.4, ground=0.0):
    """With its sides darkened where they come within `reach` of the ground."""

    def paint(position, normal, colour):
        nearness = min(1 - (position[1] - ground) / reach, 1)
        return shade(colour, 0.3 * nearness) if nearness > 0 and normal[1] < 0.7 else colour

    return shape.painted(paint)


def shadow_of(shape, ground=0.0, strength=0.28, feather=0.22, corners=7):
    """The soft shadow that the sun casts from the shape's convex hull."""

    def fall(x, y, z):
        # Shorter than the true shadow, so that it stays with the thing that casts it.
        distance = 0.7 * max(y - ground, 0) / -SUNLIGHT[1]
        return (round(x + SUNLIGHT[0] * distance, 3), round(z + SUNLIGHT[2] * distance, 3))

    outline = simplified(convex_hull([fall(*point) for point in shape.points()]), corners)
    middle = tuple(sum(values) / len(outline) for values in zip(*outline))
    core = [lerp(middle, point, 0.95) for point in outline]
    return soft_patch(core, SHADOW.faded(strength), feather).at(y=ground + SHADOW_LIFT)


def shadowed(shape, ground=0.0, **look):
    """Set down on the ground. Do this after turning it, as the shadow must not turn with it."""
    return grounded(shape, ground=ground) + shadow_of(shape, ground, **look)


def at_dusk(shape, lamps=()):
    """In blue evening light, except near the lamps: each is (point of the ground, reach)."""

    def paint(position, _, colour):
        warmth = max([0, *(1 - (math.dist(position[::2], point) / reach) ** 2 for point, reach in lamps)])
        light = mix(DUSK, LAMPLIT, warmth)
        lit = colour._replace(r=colour.r * light.r, g=colour.g * light.g, b=colour.b * light.b)
        return mix(lit, EVENING_SKY, 0.1 * (1 - warmth))

    return group(
        Shape([patch]).painted(paint) if patch.material == "Lit" else Shape([patch]) for patch in shape.patches
    )


def facing_camera(shape):
    """Without the triangles that face away from the level's camera, which never turns: about half of them."""

    def is_seen(patch, triangle):
        normal = face_normal(*(patch.positions[i] for i in triangle))
        outwardness = sum(dot(normal, patch.normals[i]) for i in triangle)
        return dot(normal, VIEW) * outwardness < 0

    return Shape(
        patch._replace(triangles=[triangle for triangle in patch.triangles if is_seen(patch, triangle)])
        for patch in shape.patches
    )
