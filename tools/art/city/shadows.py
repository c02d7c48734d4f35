"""Works out the sun's shadows from the scene files, so that they follow whatever is moved there."""

import json
import math
import re
from pathlib import Path
from typing import NamedTuple

from . import flat

ASSETS = Path(__file__).resolve().parents[3] / "assets"
SMALLEST_SHADOW = 0.3
# The clouds hang above this, and cast nothing.
HIGHEST_CASTER = 30


class Placement(NamedTuple):
    """Where an object stands in the world. The city turns things about y only."""

    position: tuple = (0, 0, 0)
    heading: float = 0
    scale: tuple = (1, 1, 1)

    def of_child(self, child):
        x, y, z = child.get("Position", (0, 0, 0))
        scale = child.get("Scale", 1)
        ((world_x, world_z),) = self.to_world([(x, z)])
        return Placement(
            (world_x, self.position[1] + y, world_z),
            self.heading + child.get("Rotation", (0, 0, 0))[1],
            tuple(scale) if isinstance(scale, list) else (scale,) * 3,
        )

    def to_world(self, outline):
        return flat.placed(outline, self.position[0], self.position[2], self.heading)

    def to_local(self, outline):
        return flat.placed(flat.placed(outline, -self.position[0], -self.position[2]), 0, 0, -self.heading)


class Survey:
    """The city as the scene files lay it out. A template is named after the model that it shows."""

    def __init__(self, models):
        self._solids = {name: _solids(mesh) for name, mesh in models.items()}
        self._silhouettes = {}
        self._sectors = {}
        self._shadows = []

        city = _read("scenes/city.json")
        sun = next(child for child in city["Children"] if child["Name"] == "Sun")
        pitch, self._sun_heading, _ = sun["Rotation"]
        self._shadow_length = 1 / math.tan(math.radians(pitch))
        self._visit(city, Placement())

    def shadows_in(self, sector):
        """Every shadow of the city, in the axes of the named sector."""
        return [self._sectors[sector].to_local(shadow) for shadow in self._shadows]

    def _visit(self, node, parent):
        placement = parent.of_child(node)
        template = node.get("Template", "")
        if template.startswith("scenes/"):
            self._sectors[node["Name"]] = placement
            self._visit(_read(template), placement)
        elif (model := Path(template).stem) in self._solids and placement.position[1] < HIGHEST_CASTER:
            self._shadows += map(placement.to_world, self._silhouette(model, placement))
        for child in node.get("Children", ()):
            self._visit(child, placement)

    def _silhouette(self, model, placement):
        key = (model, placement.position[1], placement.heading % 360, placement.scale)
        if key not in self._silhouettes:
            self._silhouettes[key] = _outermost([self._cast(solid, placement) for solid in self._solids[model]])
        return self._silhouettes[key]

    def _cast(self, solid, placement):
        slant_x, slant_z = flat.polar(0, 0, self._shadow_length, self._sun_heading - placement.heading)
        width, height, depth = placement.scale
        points = ((x * width, y * height + placement.position[1], z * depth) for x, y, z in solid)
        return flat.hull((x + y * slant_x, z + y * slant_z) for x, y, z in points)


def _read(path):
    return json.loads(re.sub(r"//.*", "", (ASSETS / path).read_text()))


def _solids(mesh):
    """The corners of each run of joined faces. A lone face is a window or a sign, and casts nothing."""
    runs = []
    for face in mesh.faces:
        if not runs or runs[-1].isdisjoint(face.points):
            runs.append(set())
        runs[-1].update(face.points)
    return [corners for corners in runs if len(corners) > 4]


def _outermost(outlines):
    kept = []
    for outline in sorted(outlines, key=flat.surface, reverse=True):
        if flat.surface(outline) > SMALLEST_SHADOW and not any(flat.contains(other, outline) for other in kept):
            kept.append(outline)
    return kept
