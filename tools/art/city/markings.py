"""What districts paint on their ground: surfaces, road markings, and wear and tear."""

import math

from kit.geometry import lerp
from kit.palette import ASPHALT, BLUE, GUNMETAL, NAVY, PAVEMENT, STEEL, darker, lighter, mix

from . import flat
from .colours import KERB, KHAKI, LAWN, PAINT, RUST, SLIME, SOIL, WATER, YELLOW_PAINT

WORN_PAINT = mix(PAINT, ASPHALT, 0.18)
GATE_HALF_WIDTH = 9


def steps(start, end, spacing):
    """Even stretches (from, to) that are about `spacing` long."""
    count = max(1, round((end - start) / spacing))
    edges = [start + (end - start) * index / count for index in range(count + 1)]
    return list(zip(edges, edges[1:]))


# Surfaces


def slabs(ground, colour, area, size=3.0, odd_share=0.3):
    """Square paving with joints, some slabs a shade off."""
    left, near, right, far = area
    columns, rows = steps(left, right, size), steps(near, far, size)
    ground.fill(colour, area)
    for x0, x1 in columns:
        for z0, z1 in rows:
            if ground.random.random() < odd_share:
                ground.fill(ground.random.choice((lighter(colour, 0.09), darker(colour, 0.06))), (x0, z0, x1, z1))
    joint = darker(colour, 0.13)
    ground.fill(joint, *((x - 0.06, near, x + 0.06, far) for x, _ in columns[1:]))
    ground.fill(joint, *((left, z - 0.06, right, z + 0.06) for z, _ in rows[1:]))


def cobbles(ground, colour, area, share=0.3):
    """Setts in staggered rows, of which a few are picked out."""
    left, near, right, far = area
    shades = (lighter(colour, 0.13), lighter(colour, 0.07), darker(colour, 0.09))
    ground.fill(colour, area)
    for row, (z0, z1) in enumerate(steps(near, far, 1.1)):
        stagger = 0.8 * (row % 2)
        for x0, x1 in steps(left + stagger, right - stagger, 1.7):
            if ground.random.random() < share:
                ground.fill(ground.random.choice(shades), flat.grown((x0, z0, x1, z1), -0.09))


def stripes(ground, colour, area, width):
    """Every other band along z, as on a mown lawn."""
    left, near, right, far = area
    ground.fill(colour, *((left, z0, right, z1) for z0, z1 in steps(near, far, width)[::2]))


def roads(ground, *areas, colour=ASPHALT):
    """Carriageways with kerbs and gutters. Those given together join at their crossings."""
    ground.fill(KERB, *(_widened(area, 0.4) for area in areas))
    ground.fill(darker(colour, 0.17), *areas)
    ground.fill(colour, *(_widened(area, -0.4) for area in areas))


def bent_road(ground, gate_x, far, colour=ASPHALT):
    """Comes in from a gate at the side, and turns at the origin to run along +z."""
    for shade, half in ((KERB, 5.4), (darker(colour, 0.17), 5), (colour, 4.6)):
        ground.fill(shade, (-half, -half, half, far), (min(gate_x, 0), -half, max(gate_x, 0), half))


def streets(ground, *areas, pavement=PAVEMENT, colour=ASPHALT, margin=3.4):
    """Roads between pavements. The areas include the pavements, which are `margin` wide."""
    for area in areas:
        slabs(ground, pavement, area)
    roads(ground, *(_widened(area, -margin) for area in areas), colour=colour)


def railway(ground, z, left, right):
    """A track that runs along x."""
    ground.fill(darker(ground.colour_at(left + 1, z), 0.14), (left, z - 2.4, right, z + 2.4))
    ground.fill(SOIL, *((x, z - 1.9, x + 0.65, z + 1.9) for x, _ in steps(left, right, 1.6)))
    rails(ground, z, left, right)


def rails(ground, z, left, right):
    for rail in (z - 1.2, z + 1.2):
        ground.fill(darker(RUST, 0.5), (left, rail - 0.26, right, rail + 0.12))
        ground.fill(lighter(STEEL, 0.55), (left, rail - 0.1, right, rail + 0.12))


def _widened(area, margin):
    """Grows an area across its length only."""
    left, near, right, far = area
    if right - left < far - near:
        return (left - margin, near, right + margin, far)
    return (left, near - margin, right, far + margin)


# Road markings


def dashes(ground, start, end, colour=WORN_PAINT, width=0.32):
    for first, last in steps(0, 1, 5 / math.dist(start, end)):
        ground.line(colour, width, lerp(start, end, first), lerp(start, end, (first + last) / 2))


def zebra(ground, x, z, span, heading=0):
    """A crossing over a road that runs on `heading`."""
    for left, right in steps(-span / 2, span / 2, 1.7):
        ground.paint(WORN_PAINT, flat.placed(flat.rectangle(left + 0.38, -1.6, right - 0.38, 1.6), x, z, heading))


def arrow(ground, x, z, heading=0, colour=WORN_PAINT):
    ground.paint(colour, flat.placed(flat.rectangle(-0.3, -2, 0.3, 0.4), x, z, heading))
    ground.paint(colour, flat.placed([(0, 2.2), (1.05, 0.4), (-1.05, 0.4)], x, z, heading))


def chevrons(ground, x, z, heading=0, count=3):
    """The sign for "this way", used along the whole route."""
    for index in range(count):
        tip = (index - count / 2 + 1) * 1.9
        for wing in (-2.2, 2.2):
            outline = flat.hull([(0, tip), (0, tip - 1), (wing, tip - 1.5), (wing, tip - 2.5)])
            ground.paint(YELLOW_PAINT, flat.placed(outline, x, z, heading))


def hazard_band(ground, x, z, length, heading=0, depth=1.0):
    half = depth / 2
    ground.paint(GUNMETAL, flat.placed(flat.rectangle(-length / 2, -half, length / 2, half), x, z, heading))
    for left, _ in steps(-length / 2, length / 2, 2 * depth):
        stripe = [(left + 2 * depth, half), (left + depth, -half), (left, -half), (left + depth, half)]
        ground.paint(YELLOW_PAINT, flat.placed(stripe, x, z, heading))


def bays(ground, left, right, near, far):
    """Parking bays that open along x."""
    ground.fill(WORN_PAINT, *((left, z - 0.1, right, z + 0.1) for z, _ in [*steps(near, far, 4), (far, far)]))


def entrance(ground, sector, x=0, z=0, heading=0):
    """The inner half of the threshold of the gate at (x, z), and the sector's number beyond it."""
    hazard_band(ground, *flat.polar(x, z, 1.2, heading), 2 * GATE_HALF_WIDTH, heading)
    ground.text(PAINT, "SECTOR", *flat.polar(x, z, 9, heading), 1.4, heading)
    ground.text(PAINT, str(sector), *flat.polar(x, z, 5, heading), 4, heading)


def first_entrance(ground, z):
    """Like `entrance`, but in one line, which stays out of the lobby's picture and clear of the rally point."""
    hazard_band(ground, 0, z + 1.2, 2 * GATE_HALF_WIDTH)
    ground.text(PAINT, "SECTOR 1", 0, z + 3.1, 1.05)


def way_out(ground, z):
    """The approach to the gate that ends a sector."""
    hazard_band(ground, 0, z - 1.2, 2 * GATE_HALF_WIDTH)
    chevrons(ground, 0, z - 6)


def rally_point(ground, x, z):
    """The squad's star, where every run begins."""
    ground.disc(mix(ASPHALT, BLUE, 0.22), x, z, 3.3, 24)
    ground.ring([YELLOW_PAINT, YELLOW_PAINT, GUNMETAL], x, z, 3.3, 3.65, 36)
    for heading in range(0, 360, 72):
        ray = [flat.polar(x, z, reach, heading + turn) for reach, turn in ((1.15, -36), (2.9, 0), (1.15, 36))]
        ground.paint(mix(ASPHALT, PAINT, 0.4), [(x, z), *ray])


def trefoil(ground, x, z, radius):
    """The warning sign of the quarantine."""
    ground.disc(YELLOW_PAINT, x, z, radius, 24)
    ground.ring([GUNMETAL], x, z, radius * 0.88, radius * 0.95)
    ground.disc(GUNMETAL, x, z, radius * 0.13)
    for heading in (60, 180, 300):
        rim = [flat.polar(x, z, radius * 0.78, heading + turn) for turn in (-30, -15, 0, 15, 30)]
        hub = [flat.polar(x, z, radius * 0.24, heading + turn) for turn in (30, -30)]
        ground.paint(GUNMETAL, rim + hub)


# Wear and tear. Each of these takes (ground, x, z) first, as `Ground.scatter` wants.


def blob(ground, x, z, colour, radius, sides=8):
    stretch = ground.random.uniform(1.0, 1.4)
    points = [flat.polar(0, 0, radius * ground.random.uniform(0.82, 1), 360 * index / sides) for index in range(sides)]
    outline = flat.hull([(px * stretch, pz) for px, pz in points])
    ground.paint(colour, flat.placed(outline, x, z, ground.random.uniform(0, 180)))


def blotch(ground, x, z, colour, radius):
    """A broad, faint change of tone."""
    blob(ground, x, z, ground.random.choice((lighter(colour, 0.045), darker(colour, 0.055))), radius)


def patch(ground, x, z):
    width, depth = ground.random.uniform(0.8, 1.5), ground.random.uniform(1, 2.4)
    colour = ground.random.choice((darker(ASPHALT, 0.11), lighter(ASPHALT, 0.05)))
    ground.fill(colour, (x - width, z - depth, x + width, z + depth))


def crack(ground, x, z):
    colour = darker(ground.colour_at(x, z), 0.33)
    heading = ground.random.uniform(0, 360)
    for index, width in enumerate((0.07, 0.14, 0.17, 0.12, 0.06)):
        end = flat.polar(x, z, ground.random.uniform(0.5, 1.1), heading + (32 if index % 2 else -32))
        ground.line(colour, width, (x, z), end)
        if index == 2:
            ground.line(colour, 0.09, end, flat.polar(*end, 1, heading - 75))
        x, z = end


def skid(ground, x, z):
    colour = darker(ground.colour_at(x, z), 0.2)
    heading = ground.random.uniform(0, 360)
    for radius in (8, 10):
        curve = [flat.polar(-9, 0, radius, 70 + 9 * index) for index in range(6)]
        ground.line(colour, 0.4, *flat.placed(curve, x, z, heading))


def manhole(ground, x, z):
    ground.disc(darker(ASPHALT, 0.4), x, z, 1)
    ground.disc(darker(STEEL, 0.15), x, z, 0.82)
    for offset, half in ((-0.38, 0.45), (0, 0.6), (0.38, 0.45)):
        ground.fill(GUNMETAL, (x - half, z + offset - 0.07, x + half, z + offset + 0.07))


def drain(ground, x, z):
    ground.fill(STEEL, (x - 0.42, z - 0.75, x + 0.42, z + 0.75))
    ground.fill(NAVY, *((x - 0.3, z + slot - 0.12, x + 0.3, z + slot + 0.12) for slot in (-0.42, 0, 0.42)))


def spill(ground, x, z, colour, radius):
    """A few pools run together, with a gleam and droplets."""
    pools = [(flat.polar(x, z, radius * 0.6, ground.random.uniform(0, 360)), radius * size) for size in (1, 0.7, 0.55)]
    for shade, margin in ((darker(colour, 0.2), 0.14), (colour, 0)):
        for centre, size in pools:
            ground.disc(shade, *centre, size + margin, 10)
    blob(ground, *pools[0][0], lighter(colour, 0.3), radius * 0.25, 6)
    for _ in range(3):
        droplet = flat.polar(x, z, radius * ground.random.uniform(1.7, 2.3), ground.random.uniform(0, 360))
        ground.disc(colour, *droplet, ground.random.uniform(0.14, 0.28), 6)


def slime(ground, x, z, radius=0.9):
    spill(ground, x, z, mix(SLIME, ground.colour_at(x, z), 0.42), radius)


def puddle(ground, x, z):
    colour = ground.colour_at(x, z)
    blob(ground, x, z, darker(colour, 0.12), 1.7, 10)
    blob(ground, x, z, mix(lighter(WATER, 0.3), colour, 0.5), 1.15, 10)
    ripple(ground, x, z)


def oil(ground, x, z):
    blob(ground, x, z, darker(ground.colour_at(x, z), 0.2), ground.random.uniform(0.4, 0.9))


def crater(ground, x, z, radius):
    colour = ground.colour_at(x, z)
    for heading in range(0, 360, 40):
        tip = flat.polar(x, z, radius * ground.random.uniform(1.5, 2.1), heading + ground.random.uniform(-10, 10))
        foot = [flat.polar(x, z, radius * 0.9, heading + turn) for turn in (22, -22)]
        ground.paint(darker(colour, 0.25), [tip, *foot])
    ground.disc(lighter(colour, 0.12), x, z, radius * 1.1, 9)
    ground.disc(darker(colour, 0.45), x, z, radius * 0.9, 9)
    ground.disc(SLIME, x, z - radius * 0.12, radius * 0.62, 9)
    blob(ground, x - radius * 0.2, z, lighter(SLIME, 0.4), radius * 0.16, 6)


def leaves(ground, x, z, colour, count=7):
    for _ in range(count):
        place = (ground.random.gauss(x, 1.2), ground.random.gauss(z, 1.2), ground.random.uniform(0, 180))
        ground.paint(colour, flat.placed([(0, 0.3), (0.16, 0), (0, -0.3), (-0.16, 0)], *place))


def paper(ground, x, z):
    sheet = flat.placed(flat.rectangle(-0.25, -0.34, 0.25, 0.34), x, z, ground.random.uniform(0, 180))
    ground.paint(mix(PAINT, ground.colour_at(x, z), 0.3), sheet)


def pebbles(ground, x, z):
    colour = ground.random.choice((lighter, darker))(ground.colour_at(x, z), 0.16)
    for _ in range(3):
        place = (ground.random.gauss(x, 0.7), ground.random.gauss(z, 0.7))
        ground.paint(colour, flat.circle(*place, ground.random.uniform(0.16, 0.34), 4, ground.random.uniform(0, 90)))


def tuft(ground, x, z):
    for heading in (-35, 0, 35):
        ground.paint(darker(LAWN, 0.16), flat.placed([(0, 0.7), (0.11, 0.08), (-0.11, 0.08)], x, z, heading))


def weeds(ground, x, z):
    blob(ground, x, z, mix(LAWN, KHAKI, 0.3), ground.random.uniform(0.9, 1.7))
    tuft(ground, x - 0.4, z - 0.2)
    flowers(ground, x, z, YELLOW_PAINT)


def flowers(ground, x, z, colour):
    for _ in range(4):
        ground.disc(colour, ground.random.gauss(x, 0.6), ground.random.gauss(z, 0.6), 0.17, 5)


def ripple(ground, x, z):
    half = ground.random.uniform(0.5, 0.9)
    ground.paint(lighter(WATER, 0.3), [(x, z + 0.14), (x + half, z), (x, z - 0.14), (x - half, z)])


def wear(ground, area):
    """What every street has suffered, in proportion to its size."""
    left, near, right, far = area
    for mark, surface_each in ((crack, 110), (oil, 170), (paper, 70), (slime, 480)):
        ground.scatter(mark, round((right - left) * (far - near) / surface_each), area)
