"""Writes a model as binary glTF 2.0. That format is right-handed, so X is negated on the way."""

import json
import struct

from model_kit.curves import spread
from model_kit.model import Pose
from model_kit.vectors import add, dot, face_normal, quaternion

KEYS_PER_SECOND = 24
COMPONENT_TYPES = {"H": 5123, "I": 5125, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
# The middle of the first of a palette's four rows.
PALETTE_ROW = 0.125


def encode(model):
    return _Writer(model).to_bytes()


def _mirror(vector):
    return (-vector[0], vector[1], vector[2])


def _linear(colour):
    light = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour[:3]]
    return [round(0xFFFF * min(max(channel, 0), 1)) for channel in (*light, colour.alpha)]


def _placement(node, pose):
    x, y, z, w = quaternion(pose.x, pose.y, pose.z)
    size = node.size if pose.size is None else pose.size
    return {
        "translation": _mirror(add(node.at, pose.move)),
        "rotation": (x, -y, -z, w),
        "scale": size if isinstance(size, tuple) else (size,) * 3,
    }


def _weld(patches):
    """The distinct vertices (position, normal, colour), and triangles wound to agree with their normals."""
    vertices, indices = {}, []
    for patch in patches:
        for triangle in patch.triangles:
            corners = [(_mirror(patch.positions[i]), _mirror(patch.normals[i]), patch.colours[i]) for i in triangle]
            normal = face_normal(*(corner[0] for corner in corners))
            if sum(dot(normal, corner[1]) for corner in corners) < 0:
                corners.reverse()
            indices += [(vertices.setdefault(corner, len(vertices)),) for corner in corners]
    return list(vertices), indices


class _Writer:
    def __init__(self, model):
        self._data = bytearray()
        self._lists = {key: [] for key in ("nodes", "meshes", "materials", "animations", "accessors", "bufferViews")}
        self._nodes = {node.name: node for node in model.root.walk()}
        if len(self._nodes) != len(list(model.root.walk())):
            raise ValueError("two nodes have the same name")
        self._node_indices = {name: index for index, name in enumerate(self._nodes)}
        for node in self._nodes.values():
            self._add_node(node)
        for clip in model.clips:
            self._add_clip(clip)

    def to_bytes(self):
        document = {
            "asset": {"version": "2.0"},
            "scene": 0,
            "scenes": [{"nodes": [0]}],
            "buffers": [{"byteLength": len(self._data)}],
            **{key: items for key, items in self._lists.items() if items},
        }
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self._data)) + chunks + self._data

    def _append(self, key, item):
        self._lists[key].append(item)
        return len(self._lists[key]) - 1

    def _accessor(self, rows, code="f", bounded=False, **extras):
        packed = struct.pack(f"<{len(rows) * len(rows[0])}{code}", *(value for row in rows for value in row))
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(packed)})
        self._data += packed + bytes(-len(packed) % 4)
        if bounded:
            columns = list(zip(*struct.iter_unpack(f"<{len(rows[0])}{code}", packed)))
            extras.update(min=[min(column) for column in columns], max=[max(column) for column in columns])
        return self._append(
            "accessors",
            {
                "bufferView": view,
                "componentType": COMPONENT_TYPES[code],
                "count": len(rows),
                "type": ELEMENT_TYPES[len(rows[0])],
                **extras,
            },
        )

    def _add_node(self, node):
        entry = {"name": node.name, **_placement(node, Pose())}
        if node.children:
            entry["children"] = [self._node_indices[child.name] for child in node.children]
        by_material = {}
        for patch in node.shape.patches:
            if patch.triangles:
                by_material.setdefault(patch.material, []).append(patch)
        if by_material:
            entry["mesh"] = self._append(
                "meshes", {"primitives": [self._primitive(*item) for item in by_material.items()]}
            )
        self._append("nodes", entry)

    def _primitive(self, material, patches):
        vertices, indices = _weld(patches)
        positions, normals, colours = zip(*vertices)
        attributes = {
            "POSITION": self._accessor(positions, bounded=True),
            "NORMAL": self._accessor(normals),
            "COLOR_0": self._accessor([_linear(colour) for colour in colours], "H", normalized=True),
        }
        if any(colour.u for colour in colours):
            attributes["TEXCOORD_0"] = self._accessor([(colour.u, PALETTE_ROW) for colour in colours])
        if {"name": material} not in self._lists["materials"]:
            self._append("materials", {"name": material})
        return {
            "attributes": attributes,
            "indices": self._accessor(indices, "H" if len(vertices) < 0xFFFF else "I"),
            "material": self._lists["materials"].index({"name": material}),
        }

    def _add_clip(self, clip):
        moments = spread(0, 1, round(clip.seconds * KEYS_PER_SECOND) + 1)
        frames = [clip.poses(t) for t in moments]
        times = self._accessor([(t * clip.seconds,) for t in moments], bounded=True)
        samplers, channels = [], []
        for name in sorted({name for frame in frames for name in frame}):
            if name not in self._nodes:
                raise ValueError(f'the clip "{clip.name}" moves "{name}", which is no node of the model')
            node = self._nodes[name]
            placements = [_placement(node, frame.get(name, Pose())) for frame in frames]
            for path, rest in _placement(node, Pose()).items():
                values = [placement[path] for placement in placements]
                if any(value != rest for value in values):
                    channels.append(
                        {"sampler": len(samplers), "target": {"node": self._node_indices[name], "path": path}}
                    )
                    samplers.append({"input": times, "output": self._accessor(values)})
        self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})
