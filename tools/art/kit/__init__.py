"""A small modelling kit for flat-shaded, vertex-coloured models.

It works in the game's axes (x right, y up, z forward) and in degrees. Shapes are meshes, and every operation on a
mesh returns a new one, so parts can be reused:

    post = cylinder(0.1, 4, palette.STEEL).shaded()
    lamp = post + sphere(0.4, palette.YELLOW).glowing().moved(y=4)
    write_model(directory / "lamps.glb", lamp.moved(x=8).paired())
"""

from . import palette
from .gltf import write_model
from .mesh import Mesh, join
from .rig import Clip, Pose, Skeleton
from .shapes import (
    beam,
    bevelled_box,
    box,
    cone,
    cylinder,
    decal,
    disc,
    lathe,
    loft,
    panel,
    polygon,
    prism,
    ring,
    sphere,
    stack,
    tile,
)
