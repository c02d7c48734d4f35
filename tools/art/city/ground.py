"""The canvas on which a district's ground is painted."""

import random
from collections import defaultdict
from dataclasses import dataclass

from kit import Mesh, join, palette, polygon

from . import flat, lettering

# Every coat lies one step above the coats that it covers, and its shadows half a step above itself.
LOWEST = -0.09
STEP = 0.008
MOST_LAYERS = 20

# What is left of red, green and blue in the shade.
SHADOW = (0.66, 0.7, 0.84)

# The side of the squares by which coats are looked up.
CELL = 6
# A wider coat is a surface.
WIDEST_MARK = 4
# A longer coat goes into the base piece.
LONGEST_DETAIL = 14
FLANK_SHARE = 0.18
BANDS = 5


@dataclass(eq=False)
class Coat:
    outline: list
    colour: tuple
    bounds: tuple
    layer: float = 0
    hidden: bool = False

    def is_surface(self):
        left, near, right, far = self.bounds
        return min(right - left, far - near) > WIDEST_MARK

    def is_large(self):
        left, near, right, far = self.bounds
        return max(right - left, far - near) > LONGEST_DETAIL


class Ground:
    """Flat, opaque outlines. What is painted later covers what was painted earlier."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.relief = Mesh()
        self._coats = []
        self._cells = defaultdict(list)

    def paint(self, colour, outline):
        coat = Coat(outline, colour, flat.bounds(outline))
        for below in self._coats_near(coat.bounds):
            if _encloses(coat.bounds, below.bounds) and flat.contains(outline, below.outline):
                below.hidden = True
            elif below.layer >= coat.layer and flat.overlap(outline, below.outline):
                coat.layer = below.layer + (below.colour != colour)
        if coat.layer >= MOST_LAYERS:
            raise ValueError(f"the paint at {outline[0]} is more than {MOST_LAYERS} layers thick")
        self._coats.append(coat)
        for cell in _cells(coat.bounds):
            self._cells[cell].append(coat)

    def fill(self, colour, *areas):
        """Areas are (left, near, right, far)."""
        for area in areas:
            self.paint(colour, flat.rectangle(*area))

    def disc(self, colour, x, z, radius, sides=12):
        self.paint(colour, flat.circle(x, z, radius, sides))

    def ring(self, colours, x, z, inner, outer, sides=24):
        """Its segments take the colours in turn."""
        inside, outside = flat.circle(x, z, inner, sides), flat.circle(x, z, outer, sides)
        for index in range(sides):
            segment = [inside[index - 1], outside[index - 1], outside[index], inside[index]]
            self.paint(colours[index % len(colours)], segment)

    def line(self, colour, width, *points):
        for start, end in zip(points, points[1:]):
            self.paint(colour, flat.stroke(start, end, width))

    def frame(self, colour, width, area):
        corners = flat.rectangle(*area)
        for index in range(4):
            self.paint(colour, flat.stroke(corners[index - 1], corners[index], width, width / 2))

    def text(self, colour, words, x, z, height, heading=0):
        for outline in lettering.outlines(words, height):
            self.paint(colour, flat.placed(outline, x, z, heading))

    def scatter(self, mark, count, area, *arguments):
        """Calls `mark(ground, x, z, *arguments)` at random places."""
        left, near, right, far = area
        for _ in range(count):
            mark(self, self.random.uniform(left, right), self.random.uniform(near, far), *arguments)

    def colour_at(self, x, z):
        """Of the surface there, whatever is marked on it."""
        surfaces = (coat for coat in self._coats_near((x, z, x, z)) if coat.is_surface())
        return next((coat.colour for coat in surfaces if flat.contains(coat.outline, [(x, z)])), palette.ASPHALT)

    def pieces(self, shadows):
        """Meshes by name, cut so that the camera sees few at a time: the large surfaces, two flanks and the bands."""
        coats = [coat for coat in self._coats if not coat.hidden]
        coats += [part for shadow in shadows for part in self._shaded_parts(shadow)]
        small = sorted((coat for coat in coats if not coat.is_large()), key=lambda coat: coat.bounds[0])
        flank = round(len(small) * FLANK_SHARE)
        middle = sorted(small[flank:-flank], key=lambda coat: coat.bounds[1])

        pieces = {"left": _mesh(small[:flank]), "right": _mesh(small[-flank:])}
        for band in range(BANDS):
            pieces[f"band_{band + 1}"] = _mesh(middle[len(middle) * band // BANDS : len(middle) * (band + 1) // BANDS])
        pieces["base"] = self.relief + _mesh(filter(Coat.is_large, coats))
        return pieces

    def _shaded_parts(self, shadow):
        for coat in self._coats_near(flat.bounds(shadow)):
            if part := flat.intersection(shadow, coat.outline):
                colour = tuple(channel * share for channel, share in zip(coat.colour, SHADOW))
                yield Coat(part, colour, flat.bounds(part), coat.layer + 0.5)
                if part is shadow:
                    return

    def _coats_near(self, area):
        """From the top down."""
        left, near, right, far = area
        found = dict.fromkeys(
            coat
            for cell in _cells(area)
            for coat in self._cells.get(cell, ())
            if coat.bounds[0] < right and coat.bounds[2] > left and coat.bounds[1] < far and coat.bounds[3] > near
        )
        return sorted((coat for coat in found if not coat.hidden), key=lambda coat: -coat.layer)


def _mesh(coats):
    """The top layers come first, so that the depth test spares the painting of what they cover."""
    return join(
        polygon([(x, LOWEST + coat.layer * STEP, z) for x, z in coat.outline], coat.colour)
        for coat in sorted(coats, key=lambda coat: -coat.layer)
    )


def _encloses(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _cells(area):
    left, near, right, far = (int(edge // CELL) for edge in area)
    return [(column, row) for column in range(left, right + 1) for row in range(near, far + 1)]
