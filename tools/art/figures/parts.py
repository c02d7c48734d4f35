"""Small shapes that several figures use."""

import math

from kit import beam, bevelled_box, decal, disc, palette

# How far a painted detail floats above its surface, enough for the depth buffer at the battle camera's distance.
DECAL_GAP = 0.015


def block(width, height, depth, colour):
    """A soft-edged box centred on the origin."""
    return bevelled_box(width, height, depth, colour, min(width, height, depth) * 0.2).moved(y=-height / 2)


def spot(x, y, radius, colour, sides=6):
    """A round upright decal."""
    return disc(radius, colour, sides).turned(x=90).moved(x, y)


def star(radius, colour):
    """An upright five-pointed decal, centred on the origin."""
    x, y = (0.45 * radius * part(math.tau / 10) for part in (math.sin, math.cos))
    point = decal([(0, 0), (x, y), (0, radius), (-x, y)], colour)
    return point.turned(x=-90).around(5).turned(x=90)


def spike(start, end, thickness, colour=palette.CREAM, sides=4):
    """A horn, claw or tusk, open at its root."""
    return beam(start, end, thickness, colour, sides, taper=0, capped=False)
