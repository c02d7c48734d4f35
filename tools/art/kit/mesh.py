"""Meshes: lists of flat faces, with operations that each return a new mesh."""

from typing import NamedTuple

from . import geometry, palette

SIDES = {
    "left": (-1, 0, 0),
    "right": (1, 0, 0),
    "bottom": (0, -1, 0),
    "top": (0, 1, 0),
    "back": (0, 0, -1),
    "front": (0, 0, 1),
}

# A face belongs to a side when its normal is within about 40 degrees of it.
SIDE_COSINE = 0.77


class Face(NamedTuple):
    """A flat convex polygon with a colour at each corner. Seen from outside, the corners run clockwise."""

    points: tuple
    colours: tuple
    glows: bool = False
    joint: str = None

    def normal(self):
        """Unit length, or zero for a face without area."""
        a, b, c = self.points[:3]
        normal = geometry.cross(geometry.subtract(c, a), geometry.subtract(self.points[-1], b))
        return geometry.normalised(normal) if any(normal) else normal

    def looks_to(self, sides):
        normal = self.normal()
        return any(geometry.dot(normal, SIDES[side]) > SIDE_COSINE for side in sides)


class Mesh:
    """Faces that are moved and coloured together. `a + b` joins two meshes."""

    def __init__(self, faces=()):
        self.faces = tuple(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def bounds(self):
        """The lowest and the highest corner."""
        axes = list(zip(*(point for face in self.faces for point in face.points)))
        return tuple(map(min, axes)), tuple(map(max, axes))

    def warped(self, move):
        """Sends every point through `move(x, y, z)`."""
        return Mesh(
            Face(tuple([move(*point) for point in points]), colours, glows, joint)
            for points, colours, glows, joint in self.faces
        )

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.warped(lambda px, py, pz: (px + x, py + y, pz + z))

    def scaled(self, x, y=None, z=None):
        """One factor scales all three axes."""
        y, z = (x, x) if y is None else (y, z)
        mesh = self.warped(lambda px, py, pz: (px * x, py * y, pz * z))
        return mesh.flipped() if x * y * z < 0 else mesh

    def rotated(self, rotation):
        (ax, ay, az), (bx, by, bz), (cx, cy, cz) = (
            geometry.rotate(rotation, SIDES[side]) for side in ("right", "top", "front")
        )
        return self.warped(
            lambda x, y, z: (ax * x + bx * y + cx * z, ay * x + by * y + cy * z, az * x + bz * y + cz * z)
        )

    def turned(self, x=0.0, y=0.0, z=0.0):
        """About the origin, by Euler angles: +x tips the top forward, +y turns right, +z tips the top left."""
        return self.rotated(geometry.euler(x, y, z))

    def centred(self):
        """With the middle of its bounds at the origin."""
        return self.moved(*geometry.scale(geometry.add(*self.bounds()), -0.5))

    def mirrored(self):
        """Left for right."""
        return self.scaled(-1, 1, 1)

    def paired(self):
        """Together with its mirror image."""
        return self + self.mirrored()

    def around(self, count):
        """`count` copies spread evenly round the y axis."""
        return join(self.turned(y=360 * index / count) for index in range(count))

    def flipped(self):
        """Inside out."""
        return Mesh(face._replace(points=face.points[::-1], colours=face.colours[::-1]) for face in self.faces)

    def two_sided(self):
        return self + self.flipped()

    def without(self, *sides):
        """Drops the faces that look to the named `SIDES`, where nobody would see them."""
        return Mesh(face for face in self.faces if not face.looks_to(sides))

    def painted(self, colour, *sides):
        """Recolours the faces that look to the named `SIDES`, or all of them."""
        return Mesh(
            face._replace(colours=(colour,) * len(face.points)) if not sides or face.looks_to(sides) else face
            for face in self.faces
        )

    def tinted(self, tint):
        """Gives every corner the colour `tint(point, colour)`."""
        return Mesh(face._replace(colours=tuple(map(tint, face.points, face.colours))) for face in self.faces)

    def shaded(self, strength=0.3, low=None, high=None, towards=palette.NAVY):
        """Baked ambient occlusion: darkest at height `low`, untouched from `high` up. They default to its bounds."""
        lowest, highest = self.bounds()
        low = lowest[1] if low is None else low
        high = highest[1] if high is None else high

        def shade(point, colour):
            return palette.mix(colour, towards, strength * geometry.clamp01((high - point[1]) / (high - low)))

        return self.tinted(shade)

    def glowing(self):
        """Drawn at full brightness, whatever the light."""
        return Mesh(face._replace(glows=True) for face in self.faces)

    def bound_to(self, joint):
        """Follows the named joint of the model's skeleton."""
        return Mesh(face._replace(joint=joint) for face in self.faces)


def join(meshes):
    return Mesh(face for mesh in meshes for face in mesh.faces)
