"""Paths and outlines on the ground, as lists of (x, z)."""

import math
import random

from model_kit.vectors import lerp


def spread(start, end, count):
    """`count` evenly spaced numbers, both ends included."""
    return [(start + end) / 2] if count == 1 else [start + (end - start) * i / (count - 1) for i in range(count)]


def circle(radius, sides, depth=None):
    """Anticlockwise; an ellipse when `depth` gives the radius along Z."""
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [(radius * math.cos(angle), (depth or radius) * math.sin(angle)) for angle in angles]


def wobble(outline, amount, seed):
    """Each point moved towards or away from the origin by up to the share `amount`."""
    dice = random.Random(seed)
    return [lerp((0, 0), point, 1 + dice.uniform(-amount, amount)) for point in outline]


def smooth(points, rounds=1, closed=False):
    """Corners cut off; an open path keeps its ends."""
    for _ in range(rounds):
        pairs = zip(points, points[1:] + points[:1] if closed else points[1:])
        cut = [lerp(a, b, t) for a, b in pairs for t in (0.25, 0.75)]
        points = cut if closed else [points[0], *cut[1:-1], points[-1]]
    return points


def inset(points, distance, closed=True):
    """Moved to the left of the direction of travel: inwards, for an anticlockwise outline."""
    moved = []
    for i, (x, z) in enumerate(points):
        before = points[i - 1 if closed else max(i - 1, 0)]
        after = points[(i + 1) % len(points) if closed else min(i + 1, len(points) - 1)]
        dx, dz = lerp(_direction(before, (x, z)), _direction((x, z), after), 0.5)
        # A corner reaches further than its sides, but an end, which has one side only, does not.
        is_end = (x, z) in (before, after)
        reach = 2 * distance if is_end else distance / max(dx * dx + dz * dz, 0.3)
        moved.append((x - dz * reach, z + dx * reach))
    return moved


def along(points, step):
    """(point, heading in degrees) about every `step` of the path, both ends included."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    stops = []
    for distance in spread(0, sum(lengths), max(round(sum(lengths) / step), 1) + 1):
        index = 0
        while index < len(lengths) - 1 and distance > lengths[index]:
            distance -= lengths[index]
            index += 1
        a, b = points[index : index + 2]
        stops.append((lerp(a, b, distance / lengths[index]), math.degrees(math.atan2(*_direction(a, b)))))
    return stops


def area(outline):
    """Positive when anticlockwise."""
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) / 2


def contains(outline, point):
    x, z = point
    crossings = sum(
        (a[1] > z) != (b[1] > z) and x < a[0] + (z - a[1]) * (b[0] - a[0]) / (b[1] - a[1])
        for a, b in zip(outline, outline[1:] + outline[:1])
    )
    return crossings % 2 == 1


def convex_hull(points):
    """Anticlockwise."""

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and _bend(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(reversed(ordered))


def simplified(outline, count):
    """With the corners that matter least dropped until `count` are left."""
    outline = list(outline)
    while len(outline) > count:
        del outline[
            min(
                range(len(outline)),
                key=lambda i: abs(_bend(outline[i - 1], outline[i], outline[(i + 1) % len(outline)])),
            )
        ]
    return outline


def triangulate(outline):
    """Index triples that fill an outline which does not cross itself, by clipping ears."""
    corners = list(range(len(outline)))[:: 1 if area(outline) > 0 else -1]
    triangles = []
    while len(corners) > 2:
        ears = ((corners[i - 2], corners[i - 1], corners[i]) for i in range(len(corners)))
        ear = next((ear for ear in ears if _is_ear(outline, ear, corners)), None)
        if ear is None:
            raise ValueError("the outline crosses itself")
        triangles.append(ear)
        corners.remove(ear[1])
    return triangles


def _is_ear(outline, ear, corners):
    a, b, c = (outline[i] for i in ear)
    others = (outline[i] for i in corners if i not in ear)
    return _bend(a, b, c) >= -1e-12 and not any(
        _bend(a, b, p) > 0 and _bend(b, c, p) > 0 and _bend(c, a, p) >= 0 for p in others
    )


def _bend(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _direction(a, b):
    length = math.dist(a, b) or 1
    return ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
