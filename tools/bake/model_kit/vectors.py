"""Three-vectors and rotations, as plain tuples."""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def subtract(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, factor):
    return (a[0] * factor, a[1] * factor, a[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    """The direction of `a`; straight up when it has none."""
    length = math.hypot(*a)
    return times(a, 1 / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def face_normal(a, b, c):
    """Twice as long as the triangle is large."""
    return cross(subtract(b, a), subtract(c, a))


def quaternion(x, y, z):
    """Turns about Z, then X, then Y, as the engine's Euler angles do. The result is (x, y, z, w)."""
    sx, sy, sz = (math.sin(math.radians(angle) / 2) for angle in (x, y, z))
    cx, cy, cz = (math.cos(math.radians(angle) / 2) for angle in (x, y, z))
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def rotate(vectors, rotation):
    x, y, z, w = rotation
    xx, xy, xz = 1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)
    yx, yy, yz = 2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)
    zx, zy, zz = 2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)
    return [(xx * a + xy * b + xz * c, yx * a + yy * b + yz * c, zx * a + zy * b + zz * c) for a, b, c in vectors]
