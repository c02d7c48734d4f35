"""Everything that was abandoned on wheels, rails or water. Vehicles point along +z."""

from kit import beam, box, cylinder, disc, join, loft, prism, sphere, tile
from kit.palette import (
    BLUE,
    CREAM,
    GOLD,
    GUNMETAL,
    INK,
    MAROON,
    NAVY,
    ORANGE,
    PINK,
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
from .colours import ARMY, DARK_GLASS, KHAKI, LILAC, MINT, PEACH, RUST, WASTE
from .parts import on_sides, pane, plate, row
from .works import container

WATER_LEVEL = -1.6


def wheels(track, axles, radius=0.58):
    wheel = (cylinder(radius, 0.45, INK, 8) + disc(radius / 2, SILVER, 6).moved(y=0.48)).without("bottom")
    return join(wheel.turned(z=-90).moved(track / 2 - 0.38, radius, z).paired() for z in axles)


def lamps(width, length, y):
    head = row(plate(0.55, 0.3, YELLOW, y=y), 2, width - 0.9).moved(z=length / 2)
    return head + head.painted(RED).turned(y=180)


def car(colour, roof=None, glass=DARK_GLASS):
    side = [(-2.7, 0.4), (-2.7, 1.3), (-2.3, 1.5), (1.3, 1.5), (2.7, 1.25), (2.7, 0.4)]
    gleam = lighter(glass, 0.6)
    cabin = box(2.4, 0.85, 3.2, glass, taper=(0.84, 0.62)).moved(y=1.5, z=-0.4).shaded(0.35, towards=gleam)
    top = box(2.1, 0.14, 2.1, roof or colour).moved(y=2.35, z=-0.4)
    bumpers = box(2.7, 0.3, 5.7, SILVER).moved(y=0.4)
    return prism(side, 2.6, colour) + cabin + top + bumpers + wheels(2.7, (-1.65, 1.65)) + lamps(2.6, 5.4, 1)


def police_car():
    beacons = box(0.7, 0.3, 0.5, RED).moved(x=-0.4) + box(0.7, 0.3, 0.5, BLUE).moved(x=0.4)
    doors = on_sides(2.6, plate(2, 0.7, WHITE, y=1.1))
    return car(lighter(NAVY, 0.1), WHITE) + beacons.glowing().moved(y=2.49, z=-0.4) + doors


def taxi():
    chequers = on_sides(2.6, row(plate(0.3, 0.3, INK, y=1.2), 6, 0.6))
    return car(GOLD) + box(1.1, 0.35, 0.45, WHITE).moved(y=2.49, z=-0.4) + chequers


def van(colour, stripe, length=6, windows=1):
    width, height = 3, 3.3
    nose = length / 2
    side = [(-nose, 0.5), (-nose, height - 0.2), (0.3 - nose, height), (nose - 0.4, height), (nose, 1.7), (nose, 0.5)]
    screen = pane(2.5, 1.2, 0.8, DARK_GLASS).turned(x=-14).moved(y=1.7, z=nose)
    rear = pane(2.2, 0.9, 2.4, DARK_GLASS).moved(z=nose).turned(y=180)
    flanks = on_sides(width, plate(length, 0.45, stripe, y=1.45) + row(pane(1.3, 0.95, 2.45, DARK_GLASS), windows, 1.6))
    hatch = box(1.5, 0.2, 1.3, lighter(colour, 0.5))
    hatches = join(hatch.moved(y=height, z=z) for z in parts.spread(length // 4, 3.6))
    running_gear = wheels(3.1, (1.5 - nose, nose - 1.5), 0.68) + lamps(width, length, 1)
    return prism(side, width, colour) + screen + rear + flanks + hatches + running_gear


def ambulance():
    cross = tile(2, 0.65, RED) + tile(0.65, 2, RED)
    return van(WHITE, RED) + cross.moved(y=3.56) + box(2.3, 0.22, 2.3, WHITE).moved(y=3.3)


def ice_cream_van():
    cornet = cylinder(0.05, 1.8, PEACH, 6, taper=13) + sphere(0.8, PINK, 6).moved(y=2.1)
    return van(MINT, PINK, windows=3) + cornet.turned(x=-50).moved(y=3.5, z=1)


def lorry(cab, load):
    front = box(3, 2.7, 2.4, cab, taper=(0.95, 0.8)).moved(y=0.6, z=3)
    screen = pane(2.4, 1, 0, DARK_GLASS).turned(x=-5).moved(y=2.5, z=4.05)
    chassis = box(2.6, 0.6, 8.2, GUNMETAL).moved(y=0.6)
    return front + screen + chassis + load.moved(y=1.2, z=-1.3) + wheels(3.1, (-3, -1.4, 2.9), 0.7) + lamps(3, 8.3, 1.1)


def tarpaulin():
    hoop = [(-1.6, 0), (-1.6, 2), (-1, 2.7), (1, 2.7), (1.6, 2), (1.6, 0)]
    strap = prism([(z * 1.02, y * 1.02) for z, y in hoop], 0.2, ARMY)
    return (prism(hoop, 5.6, KHAKI) + row(strap, 3, 2)).turned(y=90)


def vessel(length, radius, colour, band):
    """A tank lying along z, on the plane y = 0."""
    shell = beam((0, radius, -length / 2), (0, radius, length / 2), 2 * radius, colour, 10)
    hoop = beam((0, radius, -0.5), (0, radius, 0.5), 2 * radius + 0.1, band, 10)
    return shell + hoop + cylinder(0.55, 0.4, GUNMETAL, 6).moved(y=2 * radius)


def battle_tank():
    track = prism([(-2.6, 0), (-3.2, 0.8), (-2.8, 1.4), (2.8, 1.4), (3.2, 0.8), (2.6, 0)], 1, GUNMETAL).moved(x=1.7)
    hull = box(3.6, 1.3, 5.8, ARMY, taper=(0.95, 0.8)).moved(y=0.7)
    turret = cylinder(1.5, 1.1, lighter(ARMY, 0.1), 7, taper=0.75) + cylinder(0.55, 1.3, darker(ARMY), 6)
    turret += beam((0, 0.55, 1), (0, 1, 4.2), 0.42, darker(ARMY), 6)
    return track.paired() + hull + turret.turned(y=20).moved(y=2)


def crashed_helicopter():
    body = sphere(1.7, ARMY).scaled(1, 0.95, 1.8) + sphere(1.25, DARK_GLASS, 6).scaled(1, 0.9, 1.2).moved(y=0.3, z=1.7)
    tail = beam((0, 0.4, -2), (0, 0.9, -6), 1, ARMY, 5, taper=0.4) + box(0.2, 1.8, 1, ORANGE, 0.6).moved(y=0.7, z=-5.8)
    blades = box(0.55, 0.1, 4.4, GUNMETAL).moved(z=2.2).turned(x=10).around(3) + cylinder(0.4, 0.3, SILVER, 6)
    return (body + tail + blades.turned(y=25).moved(y=1.8)).turned(x=6, z=18).moved(y=1.2, z=1)


def forklift():
    cage = parts.corners(box(0.14, 1.6, 0.14, INK), 0.8, 0.7).moved(y=1.4) + box(1.9, 0.14, 1.7, ORANGE).moved(y=3)
    fork = (box(0.2, 3.2, 0.2, GUNMETAL) + box(0.25, 0.12, 1.5, STEEL).moved(y=0.2, z=0.8)).moved(0.55, 0, 1.5)
    return box(2, 1.1, 2.8, ORANGE).moved(y=0.35) + cage + fork.paired() + wheels(2.2, (-0.8, 0.8), 0.48)


def wagon(body):
    return box(3.2, 0.4, 10, GUNMETAL).moved(y=0.8) + wheels(2.9, (-3.8, -2.6, 2.6, 3.8), 0.5) + body.moved(y=1.2)


def boxcar(colour):
    roof = prism([(-1.75, 0), (-0.8, 0.45), (0.8, 0.45), (1.75, 0)], 9.8, SILVER).turned(y=90).moved(y=2.7)
    slats = row(plate(0.16, 2.7, darker(colour), y=1.35), 8, 1.25) + plate(2.4, 2.4, lighter(colour, 0.2), 0, 1.3, 2)
    return wagon(box(3.2, 2.7, 9.5, colour) + roof + on_sides(3.2, slats) + box(0.7, 0.1, 9.6, WOOD).moved(y=3.15))


def locomotive():
    cab = box(3.2, 3.2, 3, RED) + parts.on_walls(3.2, 3, pane(2.4, 1, 2.4, DARK_GLASS))
    cab += box(3.4, 0.25, 3.4, CREAM).moved(y=3.2)
    fans = join(cylinder(0.75, 0.25, GUNMETAL).moved(y=2.1, z=z) for z in parts.spread(3, 1.9))
    bonnet = box(2.5, 2.1, 6.4, RED) + on_sides(2.5, plate(6.4, 0.5, GOLD, y=1)) + fans
    return wagon(cab.moved(z=-3.2) + bonnet.moved(z=1.5))


def hull(width, length, height, colour, deck):
    def plan(scale, y):
        x, z = width / 2 * scale, length / 2
        points = [(0, z * scale), (x * 0.7, z * 0.75), (x, z * 0.45), (x, -z * 0.9), (x * 0.7, -z)]
        return [(px, y, pz) for px, pz in points + [(-px, pz) for px, pz in points[:0:-1]]]

    levels = [plan(0.85, 0), plan(0.9, height * 0.3), plan(1, height - 0.3), plan(1, height)]
    return loft(levels, [MAROON, colour, WHITE]).painted(deck, "top").moved(y=WATER_LEVEL)


def cargo_ship():
    bridge = box(9, 5.5, 5, WHITE) + parts.on_walls(9, 5, pane(8, 1.1, 4.4, DARK_GLASS), pane(4, 1.1, 4.4, DARK_GLASS))
    funnel = cylinder(1.2, 2.4, RED) + cylinder(1.22, 0.6, INK).moved(y=2.4)
    stacks = ((-3.7, -5, RED), (0, -5, TEAL), (3.7, -5, GOLD), (-3.7, 4.5, CREAM), (0, 4.5, ORANGE), (3.7, 4.5, TEAL))
    cargo = join(container(colour).moved(x, 0, z) for x, z, colour in stacks)
    deck = (bridge + funnel.moved(y=5.5)).moved(z=-14) + cargo + cylinder(0.25, 5, WHITE, 4).moved(z=14)
    return hull(12.5, 40, 3.8, lighter(NAVY, 0.12), RUST) + deck.moved(y=WATER_LEVEL + 3.8)


def tug():
    cabin = box(2.6, 2, 3, WHITE).painted(RED, "top") + parts.on_walls(2.6, 3, pane(2, 0.7, 1.4, DARK_GLASS))
    funnel = cylinder(0.5, 2.8, GOLD, 6).moved(z=-2.2)
    return hull(4.4, 10, 1.7, RED, WOOD) + (cabin + funnel).moved(y=WATER_LEVEL + 1.7)


def models():
    return {
        "car_red": car(RED),
        "car_teal": car(TEAL, WHITE),
        "car_cream": car(CREAM),
        "car_lilac": car(LILAC, WHITE),
        "car_burnt": car(darker(RUST, 0.4), darker(WASTE, 0.3), INK),
        "police_car": police_car(),
        "taxi": taxi(),
        "ambulance": ambulance(),
        "ice_cream_van": ice_cream_van(),
        "school_bus": van(GOLD, INK, 11, 6),
        "city_bus": van(RED, CREAM, 11, 6),
        "army_lorry": lorry(ARMY, tarpaulin()),
        "tanker": lorry(ORANGE, vessel(5.8, 1.35, SILVER, ORANGE)),
        "battle_tank": battle_tank(),
        "crashed_helicopter": crashed_helicopter(),
        "forklift": forklift(),
        "boxcar_rust": boxcar(RUST),
        "boxcar_teal": boxcar(darker(TEAL, 0.15)),
        "tank_wagon": wagon(vessel(9.2, 1.5, CREAM, RED)),
        "locomotive": locomotive(),
        "cargo_ship": cargo_ship(),
        "tug": tug(),
    }
