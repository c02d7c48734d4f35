"""The arena of the last sector."""

from kit import beam, box, cylinder, join
from kit.palette import CREAM, GOLD, GUNMETAL, NAVY, ORANGE, PURPLE, RED, SILVER, STEEL, TEAL, WHITE

from . import parts
from .colours import CONCRETE
from .parts import plate, row


def stand(seats, slogan, hoarding):
    width, tiers, tread, rise = 16, 6, 1.8, 1.05
    steps = []
    for tier in range(tiers):
        height = 1.2 + tier * rise
        bench = row(box(3.1, 0.45, 0.8, WHITE if tier == 3 else seats), 4, 3.9).moved(y=height, z=-0.35)
        steps.append((box(width, height, tread, CONCRETE) + bench).moved(z=4.3 - tier * tread))
    board = box(width, 1.9, 0.4, hoarding) + parts.words(slogan, 1, WHITE, 1).moved(z=0.2)
    pennant = cylinder(0.1, 3.4, WHITE, 4) + plate(1.8, 1.1, seats, 0.9, 2.8).two_sided()
    back = box(width, 8, 0.5, CREAM) + row(pennant, 2, 8).moved(y=8)
    return join(steps) + board.moved(z=5.6) + back.moved(z=-5.8)


def floodlight():
    bulbs = join(row(plate(1, 1, CREAM, y=y), 4, 1.3) for y in (0.8, 2.1)).glowing().moved(z=0.3)
    head = (box(5.6, 2.9, 0.6, GUNMETAL) + bulbs).turned(x=15).moved(y=14)
    return box(2.4, 1, 2.4, CONCRETE) + cylinder(0.6, 14.5, STEEL, 6, taper=0.5) + head


def goal():
    """Its mouth faces +z."""
    frame = beam((4.5, 0, 1), (4.5, 3.6, 1), 0.3, WHITE).paired() + beam((-4.65, 3.6, 1), (4.65, 3.6, 1), 0.3, WHITE)
    cords = row(beam((0, 3.6, 1), (0, 0, -1.2), 0.07, SILVER, 3, capped=False), 10, 1)
    heights = (0.1, 1, 1.9, 2.8)
    courses = join(beam((-4.5, y, y * 0.61 - 1.2), (4.5, y, y * 0.61 - 1.2), 0.07, SILVER, 3) for y in heights)
    return frame + cords + courses


def scoreboard():
    screen = box(15, 6, 0.8, NAVY)
    screen += (parts.words("SECTOR", 1.5, WHITE, 4.5) + parts.words("TEN", 2.2, GOLD, 1.8)).glowing().moved(z=0.4)
    return row(box(0.8, 9, 0.8, STEEL), 2, 10) + screen.turned(x=-12).moved(y=9)


def models():
    return {
        "stand_red": stand(RED, "LAST STAND", PURPLE),
        "stand_gold": stand(GOLD, "GO TEAM", TEAL),
        "stand_teal": stand(TEAL, "FIZZ COLA", ORANGE),
        "floodlight": floodlight(),
        "goal": goal(),
        "scoreboard": scoreboard(),
    }
