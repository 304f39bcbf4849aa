"""The model kit's files, as another glTF reader would see them, and the level's points against what is drawn."""

import json
import math
import re
import struct
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
MODELS = ROOT / "content/models"
sys.path += [str(ROOT / "tools/bake"), str(MODELS)]

from kinds.models import parts_used
from model_kit import *
from model_kit.glb import encode
from model_kit.vectors import cross, dot
from parts import plan

GREY = rgb("#808080")


class Glb:
    def __init__(self, model):
        data = encode(model)
        length = struct.unpack_from("<I", data, 12)[0]
        self.document, self._buffer = json.loads(data[20 : 20 + length]), data[28 + length :]

    def rows(self, index):
        accessor = self.document["accessors"][index]
        view = self.document["bufferViews"][accessor["bufferView"]]
        layout = "<" + accessor["type"].replace("SCALAR", "1")[-1] + {5123: "H", 5126: "f"}[accessor["componentType"]]
        return list(struct.iter_unpack(layout, self._buffer[view["byteOffset"] :][: view["byteLength"]]))

    def volume(self):
        """Negative when the triangles face inwards."""
        primitive = self.document["meshes"][0]["primitives"][0]
        positions = self.rows(primitive["attributes"]["POSITION"])
        corners = [positions[index] for index, in self.rows(primitive["indices"])]
        return sum(dot(a, cross(b, c)) for a, b, c in zip(corners[::3], corners[1::3], corners[2::3])) / 6


def objects(entry):
    yield entry
    for child in [*entry.get("children", []), *entry.get("set", {}).values()]:
        yield from objects(child)


def places(file):
    """{name: (x, z)} for the objects that the file places."""
    root = json.loads(re.sub(r"(?m)^\s*//.*", "", (ROOT / "content" / file).read_text()))
    return {
        entry["name"]: entry["Transform"]["position"][::2]
        for entry in objects(root)
        if "name" in entry and "position" in entry.get("Transform", {})
    }


class ModelTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards(self):
        ell = [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)]
        cases = {
            "box": (box(1, 2, 3, GREY), 6),
            "bevelled box": (box(2, 2, 2, GREY, 0.1), 7.885),
            "mirrored and turned": (box(1, 2, 3, GREY).scale(-2, 1, 1).turn(30, 40, 50).at(5), 12),
            "lathe": (lathe([(0, 0), (1, 0), (1, 1), (0, 1)], GREY, 4), 2),
            "lathe from the top down": (lathe([(0, 1), (1, 1), (1, 0), (0, 0)], GREY, 4), 2),
            "concave prism": (prism(ell, 2, GREY), 6),
        }
        for name, (shape, volume) in cases.items():
            with self.subTest(name):
                self.assertAlmostEqual(Glb(Model(shape)).volume(), volume, 2)

    def test_a_clip_is_mirrored_into_the_right_handed_space(self):
        clip = Clip("Turn", 1, lambda t: {"Arm": Pose(y=90 * t, move=(t, 0, 2 * t))})
        glb = Glb(Model(Node("Arm", box(1, 1, 1, GREY), (1, 0, 0)), [clip]))
        animation = glb.document["animations"][0]
        ends = {
            channel["target"]["path"]: glb.rows(animation["samplers"][channel["sampler"]]["output"])[-1]
            for channel in animation["channels"]
        }
        self.assertEqual(ends.keys(), {"translation", "rotation"})
        self.assertEqual(ends["translation"], (-2, 0, 2))
        self.assertLess(math.dist(ends["rotation"], (0, -math.sqrt(0.5), 0, math.sqrt(0.5))), 1e-6)

    def test_a_clip_for_an_unknown_node_is_refused(self):
        with self.assertRaisesRegex(ValueError, '"Wag" moves "Tail"'):
            encode(Model(box(1, 1, 1, GREY), [Clip("Wag", 1, lambda t: {"Tail": Pose(t)})]))

    def test_a_program_depends_on_the_parts_that_its_parts_import(self):
        used = {path.stem for path in parts_used(MODELS / "vehicles.py", MODELS)}
        self.assertEqual(used, {"buildings", "food", "props", "palette", "plan"})

    def test_the_scene_agrees_with_the_plan(self):
        for cooks, columns in plan.COOK_COLUMNS.items():
            layout = places(f"templates/world/restaurant/RestaurantLayout{cooks}.json")
            added = {int(name[-1]) - 1: x for name, (x, _) in layout.items() if re.fullmatch(r"CookPlace\d", name)}
            self.assertEqual(list(added.values()), columns[min(added) :])
        scene = places("scenes/Level1.json")
        drawn = {
            "Warehouse": plan.WAREHOUSE,
            **{f"ProductionPoint_{name}": point for name, point in plan.FIELDS.items()},
        }
        for name, point in drawn.items():
            self.assertLess(math.dist(scene[name], point), 0.1, name)


if __name__ == "__main__":
    unittest.main()
