"""Coloured triangles that can be moved about and joined."""

from typing import NamedTuple

from model_kit.vectors import quaternion, rotate, unit


class Patch(NamedTuple):
    """Triangles of one material. The normals say which side is the outside; the winding does not matter."""

    positions: list
    normals: list
    colours: list
    triangles: list
    material: str = "Lit"


class Shape:
    """Any number of patches. No operation changes a shape: each returns a new one."""

    def __init__(self, patches=()):
        self.patches = tuple(patches)

    def __add__(self, other):
        return Shape(self.patches + other.patches)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self._with(lambda patch: {"positions": [(a + x, b + y, c + z) for a, b, c in patch.positions]})

    def on(self, point, y=0.0):
        """Moved to a point (x, z) of the ground."""
        return self.at(point[0], y, point[1])

    def turn(self, y=0.0, x=0.0, z=0.0):
        rotation = quaternion(x, y, z)
        return self._with(
            lambda patch: {"positions": rotate(patch.positions, rotation), "normals": rotate(patch.normals, rotation)}
        )

    def scale(self, x, y=None, z=None):
        y, z = (x, x) if y is None else (y, z)
        return self._with(
            lambda patch: {
                "positions": [(a * x, b * y, c * z) for a, b, c in patch.positions],
                "normals": [unit((a / x, b / y, c / z)) for a, b, c in patch.normals],
            }
        )

    def paired(self):
        """Together with its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def two_sided(self):
        return self + self._with(lambda patch: {"normals": [(-a, -b, -c) for a, b, c in patch.normals]})

    def using(self, material):
        return self._with(lambda patch: {"material": material})

    def painted(self, paint):
        """Recoloured by `paint(position, normal, colour)`."""
        return self._with(lambda patch: {"colours": list(map(paint, patch.positions, patch.normals, patch.colours))})

    def points(self):
        return [point for patch in self.patches for point in patch.positions]

    def triangle_count(self):
        return sum(len(patch.triangles) for patch in self.patches)

    def _with(self, changes):
        return Shape(patch._replace(**changes(patch)) for patch in self.patches)


def group(shapes):
    return Shape(patch for shape in shapes for patch in shape.patches)
