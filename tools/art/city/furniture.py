"""The small things of streets, parks and markets."""

from kit import beam, box, cone, cylinder, disc, join, lathe, polygon, sphere
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GREEN,
    GUNMETAL,
    INK,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SILVER,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
)

from . import parts
from .colours import BRICK, CONCRETE, GLASS, KERB, LEAF, STONE, WATER
from .parts import plate, row


def street_lamp():
    """Its arm reaches out along +z."""
    post = cylinder(0.3, 0.9, GUNMETAL, 6) + cylinder(0.15, 6, GUNMETAL, 4)
    post += beam((0, 5.9, 0), (0, 6.5, 1.5), 0.18, GUNMETAL)
    head = box(0.7, 0.25, 1.2, SILVER, taper=0.7) + box(0.5, 0.16, 0.9, YELLOW).glowing().moved(y=-0.16)
    return post + head.moved(y=6.45, z=1.9)


def lantern():
    light = box(0.5, 0.8, 0.5, CREAM, taper=1.5).glowing() + box(1, 0.45, 1, GUNMETAL, taper=0.1).moved(y=0.8)
    return cylinder(0.32, 0.8, GUNMETAL, 6, taper=0.5) + cylinder(0.14, 3.8, GUNMETAL, 4) + light.moved(y=3.8)


def traffic_light():
    """Its arm reaches out along +x."""
    lights = join(parts.roundel(0.24, colour, y, sides=6) for colour, y in ((RED, 1.6), (GOLD, 1), (GREEN, 0.4)))
    head = box(0.8, 2, 0.6, INK).painted(GOLD, "top", "left", "right") + parts.both_ends(lights.moved(z=0.3)).glowing()
    return cylinder(0.2, 6.2, STEEL, 4) + beam((0, 6, 0), (3.4, 6, 0), 0.22, STEEL) + head.moved(3.4, 4.6)


def hydrant():
    body = lathe([(0.4, 0), (0.3, 0.15), (0.3, 0.9), (0.4, 0.95), (0, 1.35)], [RED, RED, WHITE, RED], 6)
    return body + beam((-0.5, 0.65, 0), (0.5, 0.65, 0), 0.25, RED)


def mailbox():
    flag = box(0.06, 0.5, 0.2, RED).moved(0.33, 1.7)
    return box(0.18, 1.4, 0.18, WOOD) + box(0.6, 0.55, 1, TEAL, (0.6, 1)).moved(y=1.4) + flag


def bins():
    bin_ = box(0.9, 1.3, 0.9, darker(TEAL), taper=1.15) + box(1.15, 0.16, 1.15, TEAL).moved(y=1.3)
    return bin_.moved(x=-0.6) + sphere(0.55, GUNMETAL, 5, 3).moved(0.7, 0.45, 0.1)


def bench():
    seat = box(3.2, 0.15, 0.95, WOOD).moved(y=0.7) + box(3.2, 0.7, 0.14, WOOD).turned(x=-12).moved(y=1, z=-0.45)
    return seat + row(box(0.18, 0.7, 0.9, GUNMETAL), 2, 2.6)


def traffic_cones():
    one = box(0.8, 0.08, 0.8, ORANGE)
    one += lathe([(0.32, 0), (0.2, 0.45), (0.13, 0.72), (0.05, 1)], [ORANGE, WHITE, ORANGE], 5)
    return one.moved(x=-1) + one.turned(y=30).moved(0.3, 0, 0.5) + one.turned(x=100, y=60).moved(1.1, 0.36, -0.5)


def picket_fence():
    picket = polygon([(-0.2, 0, 0), (0.2, 0, 0), (0.2, 1.3, 0), (0, 1.6, 0), (-0.2, 1.3, 0)], WHITE).two_sided()
    posts = row(box(0.3, 1.7, 0.3, WHITE), 2, 4)
    return row(picket, 11, 0.72).moved(z=0.1) + box(8, 0.22, 0.16, WHITE).moved(y=0.85) + posts


def brick_wall():
    pier = box(1.1, 2.6, 1.1, darker(BRICK, 0.08)) + box(1.4, 0.4, 1.4, STONE, taper=0.6).moved(y=2.6)
    return box(8, 2, 0.7, BRICK) + box(8, 0.2, 0.95, STONE).moved(y=2) + pier


def parasol_table(colour):
    segments = cone(2, 0.9, colour, 8).without("bottom").faces
    canopy = join(polygon(face.points, WHITE if index % 2 else colour) for index, face in enumerate(segments))
    stools = cylinder(0.35, 0.7, WOOD, 5).moved(z=1.3).around(3)
    table = cylinder(0.9, 0.12, WHITE).moved(y=1.1)
    return cylinder(0.08, 3.2, WHITE, 4) + table + stools + canopy.two_sided().moved(y=3)


def bus_shelter():
    back = box(5, 2.6, 0.12, lighter(GLASS, 0.3)).moved(y=0.4, z=-0.8)
    back += row(box(0.2, 3.2, 0.2, GUNMETAL), 2, 5).moved(z=-0.8)
    return back + box(5.6, 0.25, 2.2, RED).moved(y=3.2) + bench()


def petrol_pumps():
    pump = box(1, 2.2, 1.3, RED).painted(WHITE, "top") + parts.on_sides(1, plate(0.9, 0.7, WHITE, y=1.6))
    return box(1.8, 0.3, 4.4, KERB) + parts.both_ends(pump.moved(y=0.3, z=1.25)) + box(0.5, 5.6, 0.5, WHITE)


def fountain():
    basin = lathe([(4, 0), (4, 0.9), (3.4, 0.9), (3.4, 0.5)], STONE, 12, capped=False)
    water = disc(3.45, WATER).moved(y=0.6) + disc(2.3, lighter(WATER, 0.3)).moved(y=0.64)
    bowl = lathe([(0.9, 0.5), (0.5, 1.8), (1.8, 2.5), (1.5, 2.5)], STONE) + disc(1.55, WATER, 8).moved(y=2.54)
    spray = lighter(WATER, 0.65)
    spout = beam((0, 3.9, 0.1), (0, 3.6, 1.2), 0.2, spray, 3)
    jets = (spout + beam((0, 3.6, 1.2), (0, 0.6, 2.3), 0.2, spray, 3)).around(6)
    return basin + water + bowl + (cylinder(0.2, 1.5, spray, 5).moved(y=2.5) + jets).glowing()


def bandstand():
    posts = box(0.3, 3.6, 0.3, WHITE).moved(z=3.5).turned(y=22.5).around(8)
    roof = lathe([(4.7, 4.4), (2, 5.7), (0.4, 7), (0, 8)], [RED, WHITE, GOLD])
    return cylinder(4.2, 0.9, STONE) + posts.moved(y=0.9) + roof


def obelisk():
    steps = box(5, 0.45, 5, darker(STONE, 0.12)) + box(3.8, 0.9, 3.8, STONE) + box(2.2, 2.2, 2.2, CREAM)
    return steps + box(1.5, 3.8, 1.5, STONE, taper=0.6).moved(y=2.2) + sphere(0.7, GOLD, 6).moved(y=6.5)


def stall(colour, wares):
    counter = box(4.6, 1.1, 3.2, WOOD) + parts.corners(box(0.16, 3.2, 0.16, CREAM), 2.2, 0.9)
    heap = join(box(1.2, 0.45, 0.9, ware, taper=0.6).moved(x=x) for x, ware in zip(parts.spread(3, 1.45), wares))
    ridge = parts.gable(4.8, 2.4, 0.7, colour).moved(y=3.1)
    cloth = parts.awning(5, 1.35, colour, 0.75).moved(y=3.9)
    return counter + parts.both_ends(heap.moved(y=1.1, z=1.1) + cloth) + ridge


def bunting():
    """Strung across a street."""
    colours = (RED, GOLD, TEAL, WHITE, PINK)
    points = [(x, 5.6 + 0.014 * x * x, 0) for x in parts.spread(17, 1.15)]
    flags = join(
        polygon([end, start, ((start[0] + end[0]) / 2, start[1] - 0.8, -0.7)], colours[index % len(colours)])
        for index, (start, end) in enumerate(zip(points, points[1:]))
    )
    return flags.two_sided().glowing() + row(cylinder(0.14, 7, WHITE, 4), 2, 18.4)


def underground_entrance():
    stairs = join(box(2.8, 0.1, 0.8, darker(CONCRETE, 0.16 * step)).moved(z=2 - 0.8 * step) for step in range(6))
    walls = box(0.35, 1.3, 5, TEAL).moved(x=1.6).paired() + box(3.5, 1.3, 0.35, TEAL).moved(z=-2.5)
    portal = row(box(0.2, 3.6, 0.2, GUNMETAL), 2, 3.2) + parts.sign("METRO", 0.62, BLUE).moved(y=3.7, z=0.25)
    return stairs + walls + portal.moved(z=2.3)


def skywalk():
    tube = box(30, 2.8, 3.6, SILVER) + parts.both_ends(row(parts.pane(2.6, 1.7, 1.5), 10, 2.9).moved(z=1.8))
    return (tube + row(box(2.2, 0.15, 2, GLASS), 8, 3.4).moved(y=2.8)).moved(y=7.4)


def models():
    return {
        "street_lamp": street_lamp(),
        "lantern": lantern(),
        "traffic_light": traffic_light(),
        "hydrant": hydrant(),
        "mailbox": mailbox(),
        "bins": bins(),
        "bench": bench(),
        "traffic_cones": traffic_cones(),
        "picket_fence": picket_fence(),
        "brick_wall": brick_wall(),
        "parasol_red": parasol_table(RED),
        "parasol_teal": parasol_table(TEAL),
        "bus_shelter": bus_shelter(),
        "petrol_pumps": petrol_pumps(),
        "fountain": fountain(),
        "bandstand": bandstand(),
        "obelisk": obelisk(),
        "stall_fruit": stall(RED, (ORANGE, RED, YELLOW)),
        "stall_greens": stall(TEAL, (LEAF, PURPLE, ORANGE)),
        "stall_flowers": stall(ORANGE, (PINK, WHITE, PURPLE)),
        "bunting": bunting(),
        "underground_entrance": underground_entrance(),
        "skywalk": skywalk(),
    }
