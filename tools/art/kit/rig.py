"""Skeletons, and the poses and clips that move them."""

import math
from typing import Callable, NamedTuple

from . import geometry
from .mesh import join


class Skeleton:
    """Named joints, given as name=(parent, position in the model), parents first. At rest no joint is rotated."""

    def __init__(self, **joints):
        self.names = list(joints)
        self.parents = {name: parent for name, (parent, _) in joints.items()}
        self.positions = {name: position for name, (_, position) in joints.items()}

    def offset(self, joint):
        """Where the joint rests, measured from its parent."""
        return geometry.subtract(self.positions[joint], self.positions.get(self.parents[joint], geometry.ORIGIN))

    def dressed(self, **parts):
        """One mesh from joint=mesh parts, each modelled about its own joint."""
        return join(mesh.moved(*self.positions[joint]).bound_to(joint) for joint, mesh in parts.items())


class Pose:
    """How far each joint is turned and shifted from rest, in its parent's axes."""

    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.rotations = dict.fromkeys(skeleton.names, geometry.NO_ROTATION)
        self.translations = {joint: skeleton.offset(joint) for joint in skeleton.names}

    def turn(self, joint, x=0.0, y=0.0, z=0.0):
        self.rotations[joint] = geometry.compose(geometry.euler(x, y, z), self.rotations[joint])

    def shift(self, joint, x=0.0, y=0.0, z=0.0):
        self.translations[joint] = geometry.add(self.translations[joint], (x, y, z))

    def placement(self, joint):
        """The joint's position and rotation in the model."""
        if joint is None:
            return geometry.ORIGIN, geometry.NO_ROTATION
        position, rotation = self.placement(self.skeleton.parents[joint])
        return (
            geometry.add(position, geometry.rotate(rotation, self.translations[joint])),
            geometry.compose(rotation, self.rotations[joint]),
        )

    def height_of(self, mesh):
        """How high a mesh that is bound to the skeleton reaches in this pose."""
        placements = {joint: self.placement(joint) for joint in self.skeleton.names}

        def height(point, joint):
            position, rotation = placements[joint]
            return position[1] + geometry.rotate(rotation, geometry.subtract(point, self.skeleton.positions[joint]))[1]

        return max(height(point, face.joint) for face in mesh.faces for point in face.points)

    def orient(self, joint, rotation):
        """Gives the joint a rotation in the model's axes, however its parents are turned."""
        _, parent_rotation = self.placement(self.skeleton.parents[joint])
        self.rotations[joint] = geometry.compose(geometry.inverse(parent_rotation), rotation)

    def reach(self, hand, target, elbow_towards):
        """Bends the two joints above `hand` to bring it to `target`, or as near as they can."""
        lower = self.skeleton.parents[hand]
        upper = self.skeleton.parents[lower]
        upper_bone, lower_bone = self.skeleton.offset(lower), self.skeleton.offset(hand)
        shoulder, _ = self.placement(upper)
        elbow = _elbow(shoulder, target, math.hypot(*upper_bone), math.hypot(*lower_bone), elbow_towards)
        self.orient(upper, geometry.between(upper_bone, geometry.subtract(elbow, shoulder)))
        self.orient(lower, geometry.between(lower_bone, geometry.subtract(target, elbow)))


class Clip(NamedTuple):
    """An animation. `animate(pose, progress)` bends a resting pose, with progress running from 0 to 1."""

    name: str
    seconds: float
    animate: Callable
    steps: int = 24

    def times(self):
        return [self.seconds * step / self.steps for step in range(self.steps + 1)]

    def poses(self, skeleton):
        poses = [Pose(skeleton) for _ in range(self.steps + 1)]
        for step, pose in enumerate(poses):
            self.animate(pose, step / self.steps)
        return poses


def _elbow(shoulder, target, upper_length, lower_length, towards):
    span = geometry.subtract(target, shoulder)
    distance = min(math.hypot(*span), upper_length + lower_length)
    forward = geometry.normalised(span)
    sideways = geometry.normalised(geometry.cross(geometry.cross(forward, towards), forward))
    along = (distance**2 + upper_length**2 - lower_length**2) / (2 * distance)
    aside = math.sqrt(max(upper_length**2 - along**2, 0))
    return geometry.add(shoulder, geometry.add(geometry.scale(forward, along), geometry.scale(sideways, aside)))
