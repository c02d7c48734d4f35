"""The shapes that models are put together from. Solids stand on the origin unless they say otherwise."""

import math

from . import geometry
from .mesh import Face, Mesh


def polygon(points, colour):
    """One convex face, seen from the side on which its points run clockwise."""
    return Mesh([_face(points, colour)])


def tile(width, depth, colour):
    """A rectangle lying on the ground, centred on the origin."""
    return polygon(_level(_rectangle(width, depth), 0), colour)


def panel(width, height, colour):
    """An upright rectangle facing +z, centred on the origin."""
    x, y = width / 2, height / 2
    return polygon([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], colour)


def decal(outline, colour):
    """An upright convex shape facing +z, given as (x, y) points."""
    return polygon([(x, y, 0) for x, y in _anticlockwise(outline)], colour)


def disc(radius, colour, sides=12):
    """A circle lying on the ground."""
    return polygon(_level(_circle(radius, sides), 0), colour)


def ring(inner, outer, colour, sides=24):
    """A band lying on the ground."""
    return lathe([(outer, 0), (inner, 0)], colour, sides, capped=False)


def loft(sections, colour, capped=True):
    """A skin over convex cross-sections with equally many points, each clockwise as seen from the next.

    `colour` may be a list, with one colour for each stretch between two sections.
    """
    colours = colour if isinstance(colour, list) else [colour] * (len(sections) - 1)
    faces = [
        _face((lower[index - 1], lower[index], upper[index], upper[index - 1]), stretch)
        for lower, upper, stretch in zip(sections, sections[1:], colours)
        for index in range(len(lower))
    ]
    if capped:
        faces += [_face(sections[0][::-1], colours[0]), _face(sections[-1], colours[-1])]
    return Mesh(face for face in faces if len(face.points) >= 3)


def box(width, height, depth, colour, taper=1.0):
    """`taper` scales the top: one factor, or one for x and one for z."""
    taper_x, taper_z = taper if isinstance(taper, tuple) else (taper, taper)
    top = _rectangle(width * taper_x, depth * taper_z)
    return loft([_level(_rectangle(width, depth), 0), _level(top, height)], colour)


def bevelled_box(width, height, depth, colour, bevel=0.1):
    """A box with every edge cut off: 60 triangles."""
    waist = _rounded_rectangle(width, depth, bevel)
    end = _rounded_rectangle(width - 2 * bevel, depth - 2 * bevel, bevel / 3)
    return loft([_level(end, 0), _level(waist, bevel), _level(waist, height - bevel), _level(end, height)], colour)


def stack(levels, colour, corner=0.0):
    """A box that swells and narrows through (y, width, depth) levels, listed from the bottom up.

    `corner` is the share of each level's width that is cut off its four corners. `colour` may be a list, as in `loft`.
    """

    def outline(width, depth):
        return _rounded_rectangle(width, depth, corner * width) if corner else _rectangle(width, depth)

    return loft([_level(outline(width, depth), y) for y, width, depth in levels], colour)


def prism(outline, width, colour):
    """A convex side view, given as (z, y) points, thickened to `width` about x = 0."""
    clockwise = _anticlockwise(outline)[::-1]
    return loft([[(x, y, z) for z, y in clockwise] for x in (-width / 2, width / 2)], colour)


def lathe(profile, colour, sides=8, capped=True):
    """Spins (radius, y) points, listed from the bottom up, round the y axis. `colour` may be a list, as in `loft`."""
    return loft([_level(_circle(radius, sides), y) for radius, y in profile], colour, capped)


def cylinder(radius, height, colour, sides=8, taper=1.0):
    return lathe([(radius, 0), (radius * taper, height)], colour, sides)


def cone(radius, height, colour, sides=6):
    return cylinder(radius, height, colour, sides, taper=0)


def sphere(radius, colour, sides=8, bands=4):
    """Centred on the origin."""
    angles = [math.pi * band / bands for band in range(1, bands)]
    profile = [(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles]
    return lathe([(0, -radius), *profile, (0, radius)], colour, sides)


def beam(start, end, thickness, colour, sides=4, taper=1.0, capped=True):
    """A bar from one point to another, `thickness` across its flats at the start."""
    span = geometry.subtract(end, start)
    radius = thickness / 2 / math.cos(math.pi / sides)
    upright = lathe([(radius, 0), (radius * taper, math.hypot(*span))], colour, sides, capped)
    return upright.rotated(geometry.between(geometry.UP, span)).moved(*start)


def _face(points, colour):
    distinct = tuple(dict.fromkeys(points))
    return Face(distinct, (colour,) * len(distinct))


def _anticlockwise(outline):
    area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _level(outline, y):
    return [(x, y, z) for x, z in outline]


def _rectangle(width, depth):
    x, z = width / 2, depth / 2
    return [(x, z), (x, -z), (-x, -z), (-x, z)]


def _rounded_rectangle(width, depth, cut):
    x, z = width / 2, depth / 2
    right = [(x - cut, z), (x, z - cut), (x, cut - z), (x - cut, -z)]
    return right + [(-px, -pz) for px, pz in right]


def _circle(radius, sides):
    """Starts half a step round, so that a flat side faces +z."""
    angles = (math.tau * (index + 0.5) / sides for index in range(sides))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for angle in angles]
