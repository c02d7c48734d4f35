"""Writes meshes as binary glTF. That format is right-handed, so x is mirrored on the way out."""

import json
import struct
from array import array
from functools import lru_cache
from itertools import chain

from . import geometry

COMPONENT_TYPES = {"B": 5121, "I": 5125, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
UNLIT = "KHR_materials_unlit"


def write_model(path, mesh, skeleton=None, clips=()):
    """With a skeleton, every face must be bound to one of its joints."""
    document = _Document()
    primitives = [
        _primitive(document, faces, glows, skeleton)
        for glows in (False, True)
        if (faces := [face for face in mesh.faces if face.glows == glows])
    ]
    model = {"name": path.stem, "mesh": document.add("meshes", {"primitives": primitives})}
    roots = []
    if skeleton:
        model["skin"] = _skin(document, skeleton)
        roots = _children(skeleton, None)
        for clip in clips:
            _animation(document, skeleton, clip)
    document.add("scenes", {"nodes": [*roots, document.add("nodes", model)]})

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(document.packed())


class _Document:
    """The file's JSON and its one buffer."""

    def __init__(self):
        self.root = {"asset": {"version": "2.0"}, "scene": 0}
        self.buffer = bytearray()

    def add(self, section, entry):
        """Returns the entry's index."""
        self.root.setdefault(section, []).append(entry)
        return len(self.root[section]) - 1

    def accessor(self, rows, code="f", bounded=False):
        """Stores equally long tuples, as the `array` type `code`."""
        data = array(code, chain.from_iterable(rows))
        width = len(rows[0])
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data) * data.itemsize}
        self.buffer += data.tobytes()
        accessor = {
            "bufferView": self.add("bufferViews", view),
            "componentType": COMPONENT_TYPES[code],
            "type": ELEMENT_TYPES[width],
            "count": len(rows),
        }
        if bounded:
            columns = [data[column::width] for column in range(width)]
            accessor.update(min=list(map(min, columns)), max=list(map(max, columns)))
        return self.add("accessors", accessor)

    def packed(self):
        text = json.dumps({**self.root, "buffers": [{"byteLength": len(self.buffer)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.buffer), b"BIN") + self.buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _primitive(document, faces, glows, skeleton):
    positions, normals, colours, joints, indices = [], [], [], [], []
    for face in faces:
        normal = face.normal()
        if not any(normal):
            continue
        first, corners = len(positions), len(face.points)
        positions += map(_mirrored, face.points)
        normals += [_mirrored(normal)] * corners
        colours += map(_linear, face.colours)
        if skeleton:
            joints += [(skeleton.names.index(face.joint), 0, 0, 0)] * corners
        for corner in range(first + 1, first + corners - 1):
            indices += [(first,), (corner + 1,), (corner,)]

    attributes = {
        "POSITION": document.accessor(positions, bounded=True),
        "NORMAL": document.accessor(normals),
        "COLOR_0": document.accessor(colours),
    }
    if skeleton:
        attributes["JOINTS_0"] = document.accessor(joints, "B")
        attributes["WEIGHTS_0"] = document.accessor([(1, 0, 0, 0)] * len(joints))
    material = _material(document, glows)
    return {"attributes": attributes, "indices": document.accessor(indices, "I"), "material": material}


def _material(document, glows):
    material = {"name": "Glow" if glows else "Matte", "pbrMetallicRoughness": {"metallicFactor": 0}}
    if glows:
        material["extensions"] = {UNLIT: {}}
        document.add("extensionsUsed", UNLIT)
    return document.add("materials", material)


def _skin(document, skeleton):
    """The joints are the file's first nodes, so a joint's index is also its node's."""
    inverse_binds = []
    for joint in skeleton.names:
        node = {"name": joint, "translation": _mirrored(skeleton.offset(joint))}
        if children := _children(skeleton, joint):
            node["children"] = children
        document.add("nodes", node)
        to_origin = _mirrored(geometry.scale(skeleton.positions[joint], -1))
        inverse_binds.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *to_origin, 1))
    joints = list(range(len(skeleton.names)))
    return document.add("skins", {"joints": joints, "inverseBindMatrices": document.accessor(inverse_binds)})


def _children(skeleton, parent):
    return [index for index, joint in enumerate(skeleton.names) if skeleton.parents[joint] == parent]


def _animation(document, skeleton, clip):
    poses = clip.poses(skeleton)
    times = document.accessor([(time,) for time in clip.times()], bounded=True)
    samplers, channels = [], []

    def add_channel(node, path, values):
        channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
        samplers.append({"input": times, "output": document.accessor(values)})

    for node, joint in enumerate(skeleton.names):
        add_channel(node, "rotation", [(x, -y, -z, w) for x, y, z, w in (pose.rotations[joint] for pose in poses)])
        if any(pose.translations[joint] != skeleton.offset(joint) for pose in poses):
            add_channel(node, "translation", [_mirrored(pose.translations[joint]) for pose in poses])
    document.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def _mirrored(vector):
    return (-vector[0], vector[1], vector[2])


@lru_cache(maxsize=None)
def _linear(colour):
    return tuple(part / 12.92 if part <= 0.04045 else ((part + 0.055) / 1.055) ** 2.4 for part in colour)
