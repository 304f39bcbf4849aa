"""Solid shapes. Unless it says otherwise, each stands on y = 0, centred on the Y axis."""

import itertools
import math
import random

from model_kit.colours import mix
from model_kit.curves import circle, spread, triangulate
from model_kit.shape import Patch, Shape
from model_kit.vectors import add, cross, dot, face_normal, subtract, times, unit


def skin(rings, colours, closed=True, outside=None):
    """A smooth surface stretched over rings of equally many points, with one colour for each ring.

    A ring that is given twice makes a crease. The surface faces away from its middle, or along `outside`.
    """
    width = len(rings[0])
    positions = [point for ring in rings for point in ring]
    normals = [(0, 0, 0)] * len(positions)
    middle = times(tuple(map(sum, zip(*positions))), 1 / len(positions))
    triangles, outwardness = [], 0
    for row, column in itertools.product(range(len(rings) - 1), range(width if closed else width - 1)):
        a, b = row * width + column, row * width + (column + 1) % width
        c, d = b + width, a + width
        normal = cross(subtract(positions[c], positions[a]), subtract(positions[d], positions[b]))
        outwardness += dot(normal, outside or subtract(positions[a], middle))
        for corner in (a, b, c, d):
            normals[corner] = add(normals[corner], normal)
        triangles += [
            triangle
            for triangle in ((a, b, c), (a, c, d))
            if math.hypot(*face_normal(*(positions[i] for i in triangle))) > 1e-9
        ]
    side = math.copysign(1, outwardness)
    return Shape(
        [
            Patch(
                positions,
                [unit(times(normal, side)) for normal in normals],
                [colour for colour in colours for _ in range(width)],
                triangles,
            )
        ]
    )


def lathe(profile, colour, sides=10):
    """Turned from steps (radius, y); a step (radius, y, colour) changes the colour from there on."""
    rings, colours = [], []
    for radius, y, *change in profile:
        colour = change[0] if change else colour
        rings.append([(x, y, z) for x, z in circle(radius, sides)])
        colours.append(colour)
    return skin(rings, colours)


def cylinder(radius, height, colour, sides=8, top=None):
    """Open below. `top` is the colour of its lid."""
    lid = [(x, height, z) for x, z in circle(radius, sides)]
    return lathe([(radius, 0), (radius, height)], colour, sides) + polygon(lid, (0, 1, 0), top or colour)


def cone(radius, height, colour, sides=8):
    return lathe([(radius, 0), (0, height)], colour, sides)


def ball(radius, colour, sides=8, rows=5):
    """Centred on the origin."""
    return lathe(_arc(radius, -90, rows), colour, sides)


def dome(radius, colour, sides=8, rows=3, start=0):
    """The part of a ball above the latitude `start`."""
    return lathe(_arc(radius, start, rows), colour, sides)


def blob(radius, below, above, seed=0, sides=7, rows=4, roughness=0.12):
    """A lumpy ball, centred on the origin, that goes from one colour below to another above."""
    dice = random.Random(seed)
    rings = []
    for row, (ring_radius, y) in enumerate(_arc(radius, -90, rows)):
        ring = [(x, y, z) for x, z in circle(ring_radius, sides)]
        rings.append(
            [times(point, 1 + dice.uniform(-roughness, roughness)) for point in ring] if 0 < row < rows else ring
        )
    return skin(rings, [mix(below, above, t) for t in spread(0, 1, rows + 1)])


def box(width, height, depth, colour, bevel=0.0, top=None):
    """With its edges rounded off by `bevel`. `top` is the colour of its upper face."""
    half = (width / 2, height / 2, depth / 2)
    bevel = min(bevel, 0.95 * min(half))
    corners = list(itertools.product((-1, 1), repeat=3))
    index = {key: i for i, key in enumerate(itertools.product(corners, range(3)))}
    positions = [tuple(corner[i] * (half[i] - (i != axis) * bevel) for i in range(3)) for corner, axis in index]
    normals = [tuple(corner[i] * (i == axis) for i in range(3)) for corner, axis in index]

    def corner_of(axis, *signs):
        return tuple(signs[(i - axis) % 3] for i in range(3))

    quads, triangles = [], []
    for axis, side in itertools.product(range(3), (-1, 1)):
        quads.append([index[corner_of(axis, side, *rest), axis] for rest in ((-1, -1), (1, -1), (1, 1), (-1, 1))])
    if bevel:
        for axis, first, second in itertools.product(range(3), (-1, 1), (-1, 1)):
            quads.append(
                [
                    index[corner_of(axis, end, first, second), (axis + face) % 3]
                    for end, face in ((-1, 1), (1, 1), (1, 2), (-1, 2))
                ]
            )
        triangles = [tuple(index[corner, axis] for axis in range(3)) for corner in corners]
    triangles += [triangle for a, b, c, d in quads for triangle in ((a, b, c), (a, c, d))]
    colours = [top if top and normal[1] > 0 else colour for normal in normals]
    return Shape([Patch(positions, normals, colours, triangles)]).at(y=half[1])


def polygon(points, normal, colour, outline=None):
    """One flat face. `outline` gives the points in two dimensions, where (x, z) will not do."""
    triangles = triangulate(outline or [(x, z) for x, _, z in points])
    return Shape([Patch(points, [normal] * len(points), [colour] * len(points), triangles)])


def prism(outline, depth, colour):
    """An outline of (x, y), given a thickness that is centred on z = 0."""
    front, back = ([(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2))
    edges = [[front[i - 1], back[i - 1]] for i in range(len(outline) + 1)]
    sides = skin([edge for edge in edges for _ in range(2)], [colour] * (2 * len(edges)), closed=False)
    return sides + polygon(front, (0, 0, -1), colour, outline) + polygon(back, (0, 0, 1), colour, outline)


def tube(path, radii, colour, sides=5):
    """Along a path of (x, y, z), with one radius or one for each point. Its ends are open."""
    radii = radii if isinstance(radii, (list, tuple)) else [radii] * len(path)
    across = (0.6, 0.1, 0.79)
    rings = []
    for i, (point, radius) in enumerate(zip(path, radii)):
        heading = unit(subtract(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        up = unit(cross(heading, across))
        across = cross(up, heading)
        rings.append([add(point, add(times(across, a), times(up, b))) for a, b in circle(radius, sides)])
    return skin(rings, colour if isinstance(colour, list) else [colour] * len(rings))


def rod(start, end, radius, colour, sides=4):
    return tube([start, end], radius, colour, sides)


def _arc(radius, start, rows):
    return [
        (radius * math.cos(angle), radius * math.sin(angle))
        for angle in spread(math.radians(start), math.pi / 2, rows + 1)
    ]
