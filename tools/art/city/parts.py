"""Pieces that many of the city's models share. Flat pieces face +z and stand just proud of the plane z = 0."""

from kit import box, cylinder, disc, join, panel, polygon, prism, tile
from kit.palette import GOLD, GUNMETAL, SILVER, STEEL, WHITE, darker, lighter

from . import lettering
from .colours import GLASS, ROOFING

# How far one flat piece stands off the piece behind it.
PROUD = 0.04


def spread(count, spacing):
    """Even offsets, centred on zero."""
    return [(index - (count - 1) / 2) * spacing for index in range(count)]


def row(mesh, count, spacing):
    return join(mesh.moved(x=offset) for offset in spread(count, spacing))


def both_ends(mesh):
    return mesh + mesh.turned(y=180)


def corners(mesh, x, z):
    return both_ends(mesh.moved(x=x, z=z).paired())


def on_walls(width, depth, front, side=None, back=None):
    """Lays flat pieces on the four walls of a box. The sides and the back repeat the front unless they are given."""
    side, back = side or front, back or front
    return front.moved(z=depth / 2) + back.moved(z=depth / 2).turned(y=180) + on_sides(width, side)


def on_sides(width, piece):
    return both_ends(piece.moved(z=width / 2).turned(y=90))


def plate(width, height, colour, x=0.0, y=0.0, layer=1):
    return panel(width, height, colour).moved(x, y, layer * PROUD)


def words(text, height, colour, y=0.0, layer=2):
    outlines = lettering.outlines(text, height)
    return join(polygon([(-px, y + py, layer * PROUD) for px, py in outline], colour) for outline in outlines)


def roundel(radius, colour, y=0.0, layer=1, sides=12):
    return disc(radius, colour, sides).turned(x=90).moved(y=y, z=layer * PROUD)


def pane(width, height, y=0.0, colour=GLASS, layer=1):
    """Glass that pales towards the top, where it mirrors the sky."""
    glass = plate(width, height, colour, y=y, layer=layer)
    return glass.tinted(lambda point, _: lighter(colour, 0.3) if point[1] > y else darker(colour, 0.3))


def window(width, height, y, frame=WHITE):
    return plate(width + 0.4, height + 0.4, frame, y=y) + pane(width, height, y, layer=2)


def door(colour, width=1.7, height=2.9):
    return plate(width + 0.4, height + 0.2, WHITE, y=height / 2 + 0.1) + plate(width, height, colour, 0, height / 2, 2)


def sign(text, height, colour, ink=WHITE):
    """A board that is centred on the origin."""
    width, board = (len(text) + 0.6) * height, height * 1.75
    return box(width, board, 0.3, colour).moved(y=-board / 2, z=-0.15) + words(text, height, ink, layer=1)


def chevron_band(width, height, y, colours=(GOLD, GUNMETAL)):
    """Slanting warning stripes."""
    low, high = y - height / 2, y + height / 2
    stripe = polygon([(-height, low, 0), (0, low, 0), (height, high, 0), (0, high, 0)], colours[1])
    stripes = row(stripe, int(width / height / 2), 2 * height).moved(z=2 * PROUD)
    return plate(width, height, colours[0], y=y) + stripes


def awning(width, reach, colour, drop=0.9):
    """Striped cloth that slopes down and forward from the origin, with a valance."""
    count = 2 * round(width / 2) + 1
    half = width / count / 2
    slope = polygon([(-half, -drop, reach), (half, -drop, reach), (half, 0, 0), (-half, 0, 0)], colour)
    strip = (slope + panel(2 * half, 0.4, colour).moved(y=-drop - 0.2, z=reach)).two_sided()
    return join(
        strip.painted(WHITE if index % 2 else colour).moved(x=x) for index, x in enumerate(spread(count, 2 * half))
    )


def gable(width, depth, height, colour):
    """A solid triangle whose ridge runs along x."""
    return prism([(-depth / 2, 0), (0, height), (depth / 2, 0)], width, colour)


def pitched_roof(width, depth, height, colour, wall, courses=4):
    """Gables and overhanging courses of tiles. The ridge runs along x."""
    eaves, slope = depth / 2 + 0.6, height / (depth / 2)
    pitch = []
    for course in range(courses):
        upper, lower = eaves * course / courses, eaves * (course + 1) / courses
        top, bottom = height - upper * slope, height - lower * slope
        outline = [(upper, top), (upper, top + 0.2), (lower, bottom + 0.38), (lower, bottom)]
        pitch.append(prism(outline, width + 1, darker(colour, 0.07 * (course % 2))).without("back"))
    ridge = box(width + 1.1, 0.3, 0.6, lighter(colour, 0.25)).moved(y=height + 0.05)
    return gable(width, depth, height, wall) + both_ends(join(pitch)) + ridge


def flat_roof(width, depth, trim, surface=ROOFING):
    """A deck inside a parapet."""
    along = box(width + 0.4, 0.7, 0.6, trim).moved(z=depth / 2 - 0.1)
    across = box(0.6, 0.7, depth - 0.8, trim).moved(x=width / 2 - 0.1).without("front", "back")
    felt = row(tile(width / 9, depth - 0.8, lighter(surface, 0.1)), 4, width / 4.5).moved(y=0.15 + PROUD)
    return box(width - 0.8, 0.15, depth - 0.8, surface) + felt + both_ends(along + across)


def air_conditioner():
    fan = disc(0.62, GUNMETAL, 8).moved(y=1.14) + disc(0.2, STEEL, 4).moved(y=1.18)
    return box(3, 1.1, 1.7, SILVER) + row(fan, 2, 1.4)


def skylight():
    return box(2.4, 0.3, 3.2, WHITE) + box(2, 0.5, 2.8, GLASS, taper=(0.1, 0.6)).moved(y=0.3)


def vent():
    return cylinder(0.35, 1, STEEL, 6) + cylinder(0.65, 0.4, SILVER, 6, taper=0.3).moved(y=1)


def roof_clutter(width, depth):
    x, z = width / 4, depth / 4
    return air_conditioner().moved(-x, 0, -z) + skylight().moved(x, 0, -z * 0.6) + vent().moved(-x * 1.2, 0, z * 0.5)
