"""What the army put up: the gates between the sectors, barricades and camps."""

from kit import beam, box, cone, cylinder, join, prism, sphere, tile
from kit.palette import GOLD, GREEN, GUNMETAL, INK, ORANGE, RED, SILVER, STEEL, WHITE, WOOD, darker, lighter

from . import parts
from .colours import ARMY, BRICK, CONCRETE, KHAKI, SLIME, WASTE
from .parts import both_ends, chevron_band, plate, row

GATE_WIDTH = 18
PILLAR_X = GATE_WIDTH / 2 + 1
PILLAR_HEIGHT = 5.2


def gate():
    pillar = box(2.2, PILLAR_HEIGHT, 2.6, CONCRETE, taper=0.9) + box(2.5, 1.2, 2.9, GUNMETAL)
    pillar += box(2.3, 0.35, 2.7, GOLD).painted(GUNMETAL, "top").moved(y=PILLAR_HEIGHT - 0.3)
    lamp = cylinder(0.75, 1, GREEN, taper=0.7).glowing().moved(y=PILLAR_HEIGHT)
    return (pillar + lamp).moved(x=PILLAR_X).paired() + tile(GATE_WIDTH, 1.4, GUNMETAL).moved(y=0.05)


def gate_door():
    """Its red lamps sheathe the pillars' green ones, and sink out of sight with it."""
    height = 4
    face = chevron_band(GATE_WIDTH, 0.9, 0.55) + plate(12.4, 1.9, RED, y=2.5)
    face += parts.words("QUARANTINE", 1.1, WHITE, 2.5)
    face += row(plate(0.4, 2.8, GUNMETAL, y=2.5), 2, 14) + row(plate(0.4, 2.8, GUNMETAL, y=2.5), 2, 16.4)
    rail = box(GATE_WIDTH, 0.3, 1.1, GOLD) + chevron_band(GATE_WIDTH, 1, 0).turned(x=-90).moved(y=0.3)
    lamps = cylinder(0.85, 1.15, RED, taper=0.7).glowing().moved(PILLAR_X, PILLAR_HEIGHT).paired()
    return box(GATE_WIDTH, height, 0.8, STEEL) + both_ends(face.moved(z=0.4)) + rail.moved(y=height) + lamps


def blast_wall():
    slab = prism([(-0.8, 0), (-0.3, 1), (-0.3, 3.4), (0.3, 3.4), (0.3, 1), (0.8, 0)], 3.85, CONCRETE)
    stripe = both_ends(plate(3.85, 0.5, GOLD, y=2.6).moved(z=0.3))
    return row(slab.painted(lighter(CONCRETE, 0.4), "top") + stripe, 2, 4)


def road_barrier():
    def block(colour):
        return prism([(-0.6, 0), (-0.22, 0.6), (-0.22, 1.4), (0.22, 1.4), (0.22, 0.6), (0.6, 0)], 1.9, colour)

    return join(block((RED, WHITE)[index % 2]).moved(x=x) for index, x in enumerate(parts.spread(4, 2)))


def trestle():
    board = box(3.6, 0.7, 0.12, WHITE).moved(y=1)
    board += both_ends(chevron_band(3.6, 0.6, 1.35, (WHITE, ORANGE)).moved(z=0.06))
    lamp = box(0.35, 0.35, 0.2, GOLD).glowing().moved(1.5, 1.8)
    return board + row(parts.gable(0.18, 1.2, 1.8, GUNMETAL), 2, 3) + lamp


def sandbags():
    def course(count, y):
        bags = (box(1.5, 0.5, 1.1, darker(KHAKI, 0.1 * ((index + count) % 2)), taper=0.82) for index in range(count))
        return join(bag.moved(x, y) for bag, x in zip(bags, parts.spread(count, 1.45)))

    return course(4, 0) + course(3, 0.48) + course(2, 0.96)


def tank_trap():
    return beam((0, 0, -1), (0, 1.8, 0.9), 0.3, GUNMETAL).around(3)


def tent(colour, badge):
    section = [(-3, 0), (-2.8, 2.2), (0, 3.9), (2.8, 2.2), (3, 0)]
    seam = prism([(z * 1.02, y * 1.02) for z, y in section], 0.2, darker(colour, 0.2))
    cross = (tile(1.9, 0.6, badge) + tile(0.6, 1.9, badge)).turned(z=-31.3).moved(1.4, 3.12).paired()
    canvas = (prism(section, 8, colour) + row(seam, 2, 4.4)).turned(y=90)
    return canvas + cross + both_ends(plate(1.8, 2.4, INK, y=1.2).moved(z=4))


def watchtower():
    legs = both_ends(beam((1.9, 0, 1.9), (1.4, 6, 1.4), 0.35, WOOD).paired())
    braces = beam((-1.8, 0.6, 1.85), (1.45, 5.4, 1.45), 0.2, WOOD).around(4)
    cabin = box(3.8, 1.3, 3.8, ARMY) + parts.corners(box(0.2, 3, 0.2, WOOD), 1.7, 1.7)
    return legs + braces + (cabin + box(4.8, 1.1, 4.8, KHAKI, taper=0.1).moved(y=3)).moved(y=6)


def rubble():
    lumps = ((1.2, 0.4, 25, BRICK), (-1.3, 0.6, 70, CONCRETE), (0.1, -1.3, 130, SILVER), (-0.2, 0.2, 200, BRICK))
    return cone(2.3, 1.4, lighter(WASTE, 0.12), 7) + join(
        box(1.4, 0.6, 0.9, colour).turned(x=25, y=heading).moved(x, 1 - 0.5 * abs(x + z), z)
        for x, z, heading, colour in lumps
    )


def growth():
    """The blight, swelling out of the ground."""
    pods = ((0, 0, 1.4), (1.5, 0.6, 0.9), (-1.1, 1, 0.75), (0.3, -1.5, 0.65))
    swellings = join(sphere(size, SLIME, 6).shaded(0.55).moved(x, size * 0.6, z) for x, z, size in pods)
    tips = join(cone(size * 0.4, size * 0.5, lighter(SLIME, 0.6), 5).moved(x, size * 1.42, z) for x, z, size in pods)
    return swellings + tips.glowing()


def models():
    return {
        "gate": gate(),
        "gate_door": gate_door(),
        "blast_wall": blast_wall(),
        "road_barrier": road_barrier(),
        "trestle": trestle(),
        "sandbags": sandbags(),
        "tank_trap": tank_trap(),
        "tent_army": tent(ARMY, KHAKI),
        "tent_medical": tent(WHITE, RED),
        "watchtower": watchtower(),
        "rubble": rubble(),
        "growth": growth(),
    }
