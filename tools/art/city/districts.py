"""The ground of each sector, in the sector's own axes: +z leads to its far gate.

Areas are (left, near, right, far). Each district starts with its lots, which tile the world without overlapping and
reach as far as the camera can see. A sector that opens with a bend has its origin in the middle of that corner.
"""

from kit import box, join, tile
from kit.palette import ASPHALT, GOLD, GUNMETAL, PAVEMENT, PINK, TEAL, WHITE, WOOD, darker, lighter, mix

from . import flat
from . import markings as mark
from .colours import (
    AUTUMN,
    BLOSSOM,
    BRICK,
    COBBLE,
    CONCRETE,
    GRAVEL,
    KERB,
    KHAKI,
    LAWN,
    PAINT,
    ROSE,
    SAND,
    SKY,
    SLATE,
    STONE,
    TILE,
    WASTE,
    WATER,
    YELLOW_PAINT,
)
from .vehicles import WATER_LEVEL

# How far the gate of a sector that opens with a bend stands from the middle of the corner.
BEND = 19

# The water lies below the ground, and shows wherever the docks paint nothing. The slipway bites into their quay.
HARBOUR = (6, -85, 104, 64)
SLIPWAY = (6, 14, 14, 32)


def suburb(ground):
    ground.fill(LAWN, (-90, -90, 75, 56))
    mark.stripes(ground, lighter(LAWN, 0.06), (-24, -12, 24, 56), 2.4)
    for z in (-6, 6, 18, 49):
        ground.fill(STONE, (-13, z - 1, 13, z + 1))
    for colour in (WHITE, GOLD):
        ground.scatter(mark.flowers, 5, (-10, -12, -8.5, 22), colour)
        ground.scatter(mark.flowers, 5, (8.5, -12, 10, 22), colour)
    ground.fill(darker(KHAKI, 0.15), (-26, -52, 26, -14))
    mark.slabs(ground, CONCRETE, (-10, -36, 10, -14), 5)
    ground.ring([YELLOW_PAINT], 0, -24, 4.6, 5.1)
    ground.text(PAINT, "H", 0, -24, 4.4)

    mark.streets(ground, (-7.5, -14, 7.5, 56), (-75, 24, 75, 42), margin=2.5)
    ground.scatter(mark.patch, 7, (-3, -8, 3, 52))
    mark.rally_point(ground, 0, 0)
    mark.dashes(ground, (0, 6), (0, 22), YELLOW_PAINT)
    for side in (-1, 1):
        mark.dashes(ground, (15 * side, 33), (75 * side, 33), YELLOW_PAINT)
        mark.zebra(ground, 7.6 * side, 33, 11.9, 90)
        for z in (-3, 12, 46):
            mark.drain(ground, 4.5 * side, z)
    mark.zebra(ground, 0, 24, 8.8)
    mark.zebra(ground, 0, 42, 8.8)
    mark.arrow(ground, 2.4, 9)
    mark.manhole(ground, -2.6, 14)
    mark.manhole(ground, 3.4, 36.5)
    mark.skid(ground, 1.5, 17)
    mark.wear(ground, (-6.5, 4, 6.5, 50))
    mark.wear(ground, (-28, 27, 28, 39))
    for x, z, colour in ((-6, 0, BLOSSOM), (6, 12, AUTUMN), (-6, 22, AUTUMN), (6, -10, BLOSSOM), (6, 44, BLOSSOM)):
        mark.leaves(ground, x, z, colour, 16)
    mark.chevrons(ground, 0, 33)
    mark.first_entrance(ground, -14)
    mark.hazard_band(ground, 0, -15.2, 18)
    mark.way_out(ground, 56)


def high_street(ground):
    paving = mix(PAVEMENT, BRICK, 0.22)
    ground.fill(darker(PAVEMENT, 0.1), (-90, 0, 62, 66))
    mark.slabs(ground, CONCRETE, (9, 32, 28, 56), 4)
    mark.streets(ground, (-9, 0, 9, 66), pavement=paving)
    ground.fill(KERB, (-33.4, 17.6, -9, 46.4))
    ground.fill(lighter(ASPHALT, 0.06), (-33, 18, -9.4, 46), (-9.4, 28, -5.2, 36))
    mark.bays(ground, -16, -10, 19, 27)
    mark.bays(ground, -16, -10, 37, 45)
    mark.bays(ground, -32.5, -26.5, 20, 44)
    ground.fill(mix(SLATE, TEAL, 0.25), (-15.8, 23.2, -10.2, 26.8))
    ground.text(PAINT, "P", -13, 25, 2)
    mark.arrow(ground, -21, 26)
    mark.arrow(ground, -13, 32, 90)
    ground.scatter(mark.patch, 8, (-3.5, 12, 3.5, 56))
    for near, far in ((18, 44), (51, 56)):
        ground.fill(YELLOW_PAINT, (-0.4, near, -0.15, far), (0.15, near, 0.4, far))
    mark.zebra(ground, 0, 14.5, 10)
    mark.zebra(ground, 0, 47.5, 10)
    ground.frame(YELLOW_PAINT, 0.2, (1.6, 20, 4.9, 30))
    ground.text(YELLOW_PAINT, "BUS", 3.25, 25, 1.7, -90)
    mark.arrow(ground, 2.7, 38)
    mark.manhole(ground, -2.8, 23)
    mark.manhole(ground, -2.4, 54)
    mark.skid(ground, -6, 33)
    for area in ((-8, 11, 8, 58), (-31, 20, -10, 44), (10, 34, 26, 54)):
        mark.wear(ground, area)
    mark.entrance(ground, 2)
    mark.way_out(ground, 66)


def park(ground):
    edging, worn = darker(SAND, 0.16), mix(COBBLE, BRICK, 0.45)
    ground.fill(LAWN, (-74, -90, 19, 62))
    mark.stripes(ground, lighter(LAWN, 0.055), (-32, -10, 19, 62), 3)
    for colour in (WHITE, GOLD, PINK):
        ground.scatter(mark.flowers, 13, (-18, -8, 17, 60), colour)
    ground.scatter(mark.tuft, 90, (-28, -8, 17, 60))
    for colour, radius in ((STONE, 10.6), (darker(WATER, 0.12), 10), (WATER, 8.8)):
        ground.paint(colour, [(-28 + x * 0.8, 23 + z) for x, z in flat.circle(0, 0, radius, 14)])
    ground.scatter(mark.ripple, 9, (-32, 18, -24, 28))

    for colour, margin in ((edging, 0.4), (SAND, 0)):
        paths = ((-4, 0, 4, 61.6), (-20, -4.5, 18.6, 4.5), (-32, 39, 16.6, 45))
        ground.fill(colour, *(flat.grown(path, margin) for path in paths))
        ground.disc(colour, 0, 0, 7.6 + margin, 20)
        ground.disc(colour, 0, 36, 10.5 + margin, 24)
    ground.ring([mix(SAND, TILE, 0.35), mix(SAND, TILE, 0.2)], 0, 36, 5.2, 6.6)
    ground.ring([edging], 0, 36, 8.7, 9)
    ground.ring([mix(SAND, TILE, 0.3)], 0, 0, 5.8, 6.4, 20)
    ground.fill(worn, (8, -4.5, 19, 4.5), (-4, 52, 4, 62))
    for near, far in ((8, 25), (47, 52)):
        mark.cobbles(ground, SAND, (-4, near, 4, far), 0.5)
    ground.scatter(mark.pebbles, 20, (-3.4, -4, 3.4, 50))
    _picnic_rug(ground, 10.5, 22, TILE)
    _picnic_rug(ground, -11, 52, SLATE)
    ground.disc(worn, 0, 0, 4.4, 20)
    ground.scatter(mark.slime, 6, (-14, 10, 14, 52))
    for x, z, colour in ((-8, 19, BLOSSOM), (12, 31, BLOSSOM), (-12, 33, AUTUMN), (9, 53, AUTUMN), (-6, 8, AUTUMN)):
        mark.leaves(ground, x, z, colour, 20)
    mark.chevrons(ground, 0, 0.6)
    mark.entrance(ground, 3, BEND, 0, -90)
    mark.way_out(ground, 62)


def _picnic_rug(ground, x, z, colour):
    ground.paint(PAINT, flat.placed(flat.rectangle(-1.75, -1.75, 1.75, 1.75), x, z, 20))
    for offset in (-1.4, 0, 1.4):
        for turn in (20, 110):
            band = flat.rectangle(offset - 0.35, -1.75, offset + 0.35, 1.75)
            ground.paint(lighter(colour, 0.2), flat.placed(band, x, z, turn))


def market(ground):
    inlay = mix(COBBLE, STONE, 0.6)
    ground.fill(darker(COBBLE, 0.1), (-74, 0, 85, 66))
    for area in ((-9, 0, 9, 14), (-21, 14, 21, 54), (-9, 54, 9, 66), (-35, 30, -21, 40), (21, 30, 35, 40)):
        mark.cobbles(ground, COBBLE, area)
    ground.frame(inlay, 0.9, (-18, 17, 18, 51))
    for x in (-5.5, 5.5):
        ground.fill(inlay, (x - 0.4, 0, x + 0.4, 17), (x - 0.4, 51, x + 0.4, 66))
    ground.disc(inlay, 0, 34, 9.4, 24)
    ground.ring([mix(COBBLE, SLATE, 0.5), mix(COBBLE, BRICK, 0.5)], 0, 34, 7.8, 8.8)
    for heading in range(0, 360, 45):
        tip = flat.polar(0, 34, 5.6 if heading % 90 else 7.6, heading)
        for turn, colour in ((-22.5, mix(COBBLE, SLATE, 0.5)), (22.5, COBBLE)):
            ground.paint(colour, flat.hull([(0, 34), tip, flat.polar(0, 34, 3.6, heading + turn)]))
    mark.manhole(ground, 3, 47)
    ground.scatter(mark.puddle, 2, (-17, 16, -6, 30))
    ground.scatter(mark.slime, 5, (-18, 42, 18, 52))
    ground.scatter(mark.paper, 24, (-19, 14, 19, 54))
    for colour in (AUTUMN, TILE, LAWN):
        ground.scatter(mark.leaves, 3, (-16, 18, 16, 50), colour)
    mark.chevrons(ground, 0, 20.5, count=2)
    mark.entrance(ground, 4)
    mark.way_out(ground, 66)


def docks(ground):
    apron = mix(CONCRETE, SKY, 0.15)
    slip, slip_near, quay, slip_far = SLIPWAY
    ground.fill(darker(apron, 0.08), (-19, -85, quay, -10))
    for area in ((-19, -10, slip, 64), (slip, -10, quay, slip_near), (slip, slip_far, quay, 64)):
        mark.slabs(ground, apron, area, 4.2, 0.5)
    ground.fill(ASPHALT, (-5, -5, 5, 64), (-19, -5, -5, 5))
    ground.scatter(mark.patch, 6, (-3.2, 6, 3.2, 54))
    ground.line(YELLOW_PAINT, 0.25, (-19, -4.5), (4.5, -4.5), (4.5, 64))
    ground.line(YELLOW_PAINT, 0.25, (-19, 4.5), (-4.5, 4.5), (-4.5, 64))
    mark.dashes(ground, (0, 8), (0, 54))
    for near in (20, 31, 42):
        ground.frame(PAINT, 0.18, (-15.5, near, -6, near + 10))
        ground.text(PAINT, f"B{near // 10}", -8.2, near + 1.8, 1.5)
    for x, near, far in ((quay, -30, slip_near), (slip, slip_near, slip_far), (quay, slip_far, 40), (quay, 50, 64)):
        mark.hazard_band(ground, x - 0.4, (near + far) / 2, far - near, 90, 0.8)
    for z in (slip_near - 0.4, slip_far + 0.4):
        mark.hazard_band(ground, (slip + quay) / 2 - 0.8, z, quay - slip, depth=0.8)
    for index, (left, right) in enumerate(mark.steps(quay, 34, 1.1)):
        ground.fill(darker(lighter(WOOD, 0.15), 0.07 * (index * 2 % 3)), (left, 40, right, 50))
    ground.scatter(mark.puddle, 3, (6, 38, 10, 58))
    mark.wear(ground, (-14, 6, 2, 56))
    mark.chevrons(ground, 0, 1.5)
    mark.entrance(ground, 5, -BEND, 0, 90)
    mark.way_out(ground, 64)
    ground.relief = (_harbour_water(ground.random) + _quay_walls()).moved(y=WATER_LEVEL)


def _harbour_water(random):
    left, _, right, far = HARBOUR
    shallow, deep = mix(WATER, TEAL, 0.35), darker(WATER, 0.3)
    water = _block(HARBOUR, 0.01, WATER).tinted(lambda point, _: shallow if point[0] < (left + right) / 2 else deep)
    crests = [(left + random.uniform(2, 60), 0.05, random.uniform(-30, far)) for _ in range(170)]
    crests += [(left + random.uniform(2, 8), 0.05, random.uniform(SLIPWAY[1], SLIPWAY[3])) for _ in range(14)]
    return water + join(tile(random.uniform(1, 3), 0.22, lighter(WATER, 0.5)).moved(*crest) for crest in crests)


def _quay_walls():
    """With the pier, and a line of foam at their foot."""
    slip, slip_near, quay, slip_far = SLIPWAY
    left, near, right, far = HARBOUR
    land = ((left - 1, near, quay, slip_near), (left - 1, slip_near, slip, slip_far), (left - 1, slip_far, quay, far))
    walls = join(_block(area, 1.45, CONCRETE) for area in (*land, (quay, far, right, far + 1))).shaded(0.5)
    foam = join(_block(flat.grown(area, 0.5), 0.1, lighter(WATER, 0.65)) for area in land)
    pier = _block((quay, 40, 34, 50), 0.45, darker(WOOD, 0.3)).moved(y=1)
    piles = join(box(0.7, 2.4, 0.7, darker(WOOD)).moved(x, 0, z) for x in range(quay + 2, 35, 3) for z in (39.8, 50.2))
    return walls + foam + pier + piles


def _block(area, height, colour):
    left, near, right, far = area
    solid = box(right - left, height, far - near, colour).without("bottom")
    return solid.moved((left + right) / 2, 0, (near + far) / 2)


def industry(ground):
    yard = mix(STONE, KHAKI, 0.4)
    ground.fill(darker(yard, 0.25), (-19, 0, 104, 66))
    mark.slabs(ground, darker(yard, 0.17), (-19, 0, 34, 66), 4.4, 0.5)
    ground.fill(darker(ASPHALT, 0.05), (-4.5, 0, 4.5, 66))
    ground.scatter(mark.patch, 8, (-2.8, 12, 2.8, 56))
    for side in (-1, 1):
        ground.fill(mix(TEAL, ASPHALT, 0.35), (5.7 * side - 0.9, 0, 5.7 * side + 0.9, 66))
        ground.line(YELLOW_PAINT, 0.25, (4.6 * side, 0), (4.6 * side, 66))
    ground.text(mark.WORN_PAINT, "SLOW", 0, 23, 1.8)
    mark.trefoil(ground, 0, 34, 3.6)
    mark.arrow(ground, 0, 46)
    for x, z in ((13, 24), (-8.6, 37), (14, 46)):
        ground.ring([YELLOW_PAINT, GUNMETAL], x, z, 3.3, 4, 20)
        mark.slime(ground, x - 2.5, z - 3.6, 1.4)
    for z in (14, 26, 42, 52):
        mark.drain(ground, -3.8, z)
    mark.manhole(ground, 2.2, 26)
    mark.skid(ground, 3, 50)
    mark.wear(ground, (-15, 12, 22, 56))
    mark.entrance(ground, 6)
    mark.way_out(ground, 66)


def rail_yard(ground):
    tracks = (24, 31, 46, 53)
    ground.fill(GRAVEL, (-19, -104, 160, 19), (-75, 19, 160, 64))
    ground.scatter(mark.blotch, 40, (-17, -8, 34, 58), GRAVEL, 3)
    ground.scatter(mark.pebbles, 120, (-17, -8, 20, 60))
    for z in tracks:
        mark.railway(ground, z, -72, 80)
    mark.slabs(ground, PAVEMENT, (-19, -10, 10, 10))
    mark.bent_road(ground, -BEND, 64)
    ground.scatter(mark.patch, 3, (-3, 6, 3, 14))
    for z in tracks:
        ground.fill(darker(lighter(WOOD, 0.15), 0.25), (-5.4, z - 2.1, 5.4, z + 2.1))
        mark.rails(ground, z, -5.4, 5.4)
    ground.text(mark.WORN_PAINT, "LOOK", 0, 17.5, 1.8)
    ground.fill(mark.WORN_PAINT, (-4.4, 19.8, 4.4, 20.4))
    for area in ((-26, 35, -8, 42), (8, 35, 26, 42), (-16, 57, -8, 60), (8, 57, 16, 60), (8, 12, 16, 20)):
        ground.scatter(mark.weeds, 4, area)
        ground.scatter(mark.tuft, 6, area)
    mark.wear(ground, (-14, 8, 14, 58))
    mark.chevrons(ground, 0, 1.5)
    mark.chevrons(ground, 0, 39.5, count=2)
    mark.entrance(ground, 7, -BEND, 0, 90)
    mark.hazard_band(ground, 0, 62.8, 18)
    mark.chevrons(ground, 0, 59.6, count=2)


def downtown(ground):
    paving, road = mix(PAVEMENT, SKY, 0.25), ASPHALT
    ground.fill(darker(paving, 0.12), (-75, 0, 64, 68))
    mark.streets(ground, (-13, 0, 13, 68), (-75, 24, 64, 44), pavement=paving, colour=road)
    ground.scatter(mark.patch, 9, (-7, 12, 7, 58))
    for near, far in ((11, 21), (47, 58)):
        ground.fill(YELLOW_PAINT, (-0.4, near, -0.15, far), (0.15, near, 0.4, far))
    for side in (-1, 1):
        for near, far in ((2, 21), (47, 66)):
            ground.fill(mix(road, BRICK, 0.45), (7.5 * side - 1.7, near, 7.5 * side + 1.7, far))
            mark.dashes(ground, (5.6 * side, near), (5.6 * side, far))
        ground.text(mark.WORN_PAINT, "TAXI", 7.5 * side, 34 + 19 * side, 1.6, -90)
        mark.zebra(ground, 12.4 * side, 34, 12, 90)
        mark.zebra(ground, 0, 34 + 9.8 * side, 18)
        mark.dashes(ground, (17 * side, 34), (62 * side, 34))
        mark.arrow(ground, 2.9 * side, 17)
    _box_junction(ground, (-8.5, 28, 8.5, 40))
    mark.manhole(ground, -3, 51)
    mark.manhole(ground, 19, 31)
    mark.skid(ground, 3, 50)
    mark.wear(ground, (-12, 11, 12, 60))
    ground.scatter(mark.slime, 4, (-30, 28, 30, 40))
    mark.entrance(ground, 8)
    mark.way_out(ground, 68)


def _box_junction(ground, area):
    colour = mix(YELLOW_PAINT, ASPHALT, 0.3)
    ground.frame(colour, 0.3, area)
    for offset in range(-16, 17, 4):
        for slant in (-12, 12):
            diagonal = flat.stroke((offset - slant, 22), (offset + slant, 46), 0.18)
            if piece := flat.intersection(diagonal, flat.rectangle(*area)):
                ground.paint(colour, piece)


def quarantine(ground):
    road = mix(ASPHALT, WASTE, 0.35)
    ground.fill(WASTE, (-100, -75, 19, 64))
    ground.scatter(mark.blotch, 45, (-36, -14, 14, 59), WASTE, 3.4)
    mark.bent_road(ground, BEND, 64, darker(road, 0.1))
    for near, far in ((7, 27), (36, 54)):
        mark.dashes(ground, (0, near), (0, far), mix(PAINT, road, 0.5))
    for side in (-1, 1):
        for z in range(12, 56, 9):
            mark.blob(ground, 5.6 * side, z + 3 * side, WASTE, 2)
    ground.scatter(mark.pebbles, 90, (-17, -8, 17, 60))
    ground.scatter(mark.crack, 34, (-14, 6, 14, 56))
    ground.text(ROSE, "SEND", 0, 32, 2, -8)
    ground.text(ROSE, "HELP", 0, 28.8, 2, -8)
    for x, z, radius in ((-3, 16, 1.9), (10, 27, 2.6), (-11, 43, 3), (3.5, 47, 1.7), (-24, 36, 2)):
        mark.crater(ground, x, z, radius)
    ground.scatter(mark.slime, 10, (-16, 18, 16, 56), 1.1)
    ground.scatter(mark.paper, 16, (-14, 0, 14, 56))
    mark.chevrons(ground, 0, 1.5)
    mark.entrance(ground, 9, BEND, 0, -90)
    mark.way_out(ground, 64)


def arena(ground):
    turf, track, middle = darker(LAWN, 0.1), mix(TILE, COBBLE, 0.35), 44
    ground.fill(darker(PAVEMENT, 0.12), (-100, 0, 87, 145))
    mark.slabs(ground, darker(CONCRETE, 0.15), (-9, 0, 9, 12))
    ground.fill(track, (-27, 12, 27, 76))
    for lane in range(4):
        ground.frame(lighter(track, 0.6), 0.16, flat.grown((-19, 20, 19, 68), 1.8 * lane + 0.1))
    ground.fill(turf, (-19, 20, 19, 68))
    mark.stripes(ground, lighter(turf, 0.07), (-19, 20, 19, 68), 4)
    ground.scatter(mark.tuft, 50, (-18, 21, 18, 66))
    ground.frame(PAINT, 0.3, (-17, 22, 17, 66))
    ground.line(PAINT, 0.3, (-17, middle), (17, middle))
    for near, far, half in ((22, 31, 10), (22, 25.5, 5.5), (57, 66, 10), (62.5, 66, 5.5)):
        ground.frame(PAINT, 0.3, (-half, near, half, far))
    ground.disc(darker(turf, 0.14), 0, middle, 6, 24)
    ground.ring([PAINT], 0, middle, 5.9, 6.2)
    ground.text(YELLOW_PAINT, "10", 0, middle, 4.4)
    for x, z, radius in ((-12, 36, 1.8), (11, 53, 2.2), (-7, 59, 1.5), (22, 30, 1.6)):
        mark.crater(ground, x, z, radius)
    ground.scatter(mark.slime, 9, (-24, 14, 24, 72))
    for colour in (GOLD, PINK, WHITE):
        ground.scatter(mark.leaves, 7, (-24, 14, 24, 72), colour)
    mark.entrance(ground, 10)


ROUTE = (suburb, high_street, park, market, docks, industry, rail_yard, downtown, quarantine, arena)
