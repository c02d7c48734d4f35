"""The docks, the factories and the rail yard."""

from kit import beam, box, cylinder, disc, join, lathe, prism, tile
from kit.palette import CREAM, GOLD, GUNMETAL, INK, NAVY, ORANGE, RED, SILVER, STEEL, TEAL, WHITE, WOOD, darker, lighter

from . import parts
from .colours import BRICK, CONCRETE, GLASS, ROOFING, RUST, SLATE, SLIME, STONE
from .parts import on_sides, on_walls, pane, plate, row


def container(colour):
    width, height, length = 3.5, 3.2, 8.6
    groove = darker(colour, 0.18)
    top = join(tile(width - 0.6, 0.35, groove).moved(y=height + parts.PROUD, z=z) for z in parts.spread(8, 1))
    doors = row(plate(0.12, height - 0.4, lighter(colour, 0.5), y=height / 2), 4, 0.7)
    ribs = row(plate(0.35, height - 0.6, groove, y=height / 2), 8, 1)
    return box(width, height, length, colour) + top + on_walls(width, length, doors, ribs)


def container_stack(first, second, third):
    pair = container(first).moved(x=-1.85) + container(second).moved(1.85, 0, 0.3)
    return (pair + container(third).moved(-1.6, 3.2, -0.2)).turned(y=90)


def warehouse(name, wall, roof):
    width, depth, height = 16, 13, 5.6
    shutter = plate(5, 4.2, SILVER, y=2.1) + join(plate(5, 0.1, STEEL, 0, y, 2) for y in (0.8, 1.6, 2.4, 3.2))
    front = row(shutter + parts.chevron_band(5, 0.5, 4.5), 2, 7.4)
    side = row(parts.window(2.2, 1.1, 4), 3, 3.8)
    walls = box(width, height, depth, wall) + on_walls(width, depth, front, side, side)
    rib = parts.gable(0.25, width + 0.9, 2.75, lighter(roof, 0.25))
    sheeting = parts.gable(depth + 0.6, width + 0.8, 2.6, roof)
    top = (sheeting.painted(wall, "left", "right") + row(rib, 5, 2.6)).turned(y=90)
    top += parts.words(name, 1, WHITE, 0.9).moved(z=depth / 2 + 0.3)
    return walls + top.moved(y=height)


def factory():
    width, depth, height = 16, 14, 6.4
    bay = plate(2.4, 3.6, CREAM, y=3.4) + row(pane(0.95, 3.2, 3.4, layer=2), 2, 1.1)
    walls = box(width, height, depth, BRICK) + on_walls(width, depth, row(bay, 4, 3.7), row(bay, 3, 4))
    tooth = prism([(-2, 0), (2, 2.3), (2, 0)], depth, SLATE).painted(BRICK, "left", "right")
    tooth += pane(depth - 1, 1.6, 1.1).moved(z=2)
    roof = box(width + 0.4, 0.3, depth + 0.4, STONE) + row(tooth.turned(y=90), 4, 4).moved(y=0.3)
    return walls + roof.moved(y=height)


def chimney():
    profile = [(2.1, 0), (1.6, 11), (1.5, 13), (1.4, 15), (1.3, 17), (1.5, 17.1), (1.5, 17.7)]
    return lathe(profile, [CONCRETE, RED, WHITE, RED, GUNMETAL, GUNMETAL], 10) + disc(1.1, INK, 10).moved(y=17.75)


def storage_tank(colour, band):
    profile = [(4.6, 0), (4.6, 4), (4.6, 5.2), (4.6, 6.4), (4.2, 6.5), (0.8, 7.5), (0.8, 7.9)]
    shell = lathe(profile, [colour, band, colour, STEEL, colour, GUNMETAL], 14)
    return shell + beam((0, 0, 4.8), (0, 6.8, 4.8), 0.5, GOLD) + beam((0, 6.8, 5), (0, 7.7, 0.8), 0.5, GOLD)


def vat():
    """An open tub of what started it all."""
    wall = lathe([(2.7, 0), (2.7, 1.3), (2.7, 1.9), (2.3, 1.9), (2.3, 1.5)], [STEEL, GOLD, SILVER, GUNMETAL], 12, False)
    froth = lighter(SLIME, 0.45)
    bubbles = join(disc(size, froth, 6).moved(x, 1.6, z) for x, z, size in ((0.8, 0.5, 0.4), (-0.9, -0.3, 0.28)))
    return wall + (disc(2.35, SLIME).moved(y=1.55) + bubbles).glowing()


def pipe_bridge():
    trestle = parts.both_ends(box(0.5, 7, 0.5, GUNMETAL).moved(z=1.1)) + box(0.7, 0.4, 3.2, GOLD).moved(y=7)
    pipes = join(
        beam((-13, 7.9, z), (13, 7.9, z), size, colour, 6)
        for z, size, colour in ((-0.95, 0.9, ORANGE), (0.05, 0.7, SILVER), (1, 0.9, TEAL))
    )
    return trestle.moved(x=10).paired() + pipes


def pipe_run():
    pipes = beam((-4, 0.8, 0), (4, 0.8, 0), 1, TEAL, 6) + beam((-4, 1.9, 0), (4, 1.9, 0), 0.8, ORANGE, 6)
    return pipes + row(box(0.4, 2.5, 1.3, GUNMETAL), 2, 4)


def quay_crane():
    """Its jib reaches out along +z."""
    legs = parts.both_ends(beam((1.9, 1, 1.9), (1, 9, 1), 0.55, GOLD).paired())
    base = box(4.8, 1, 4.8, CONCRETE) + on_walls(4.8, 4.8, parts.chevron_band(4.8, 0.6, 0.5))
    cab = box(3.2, 2.6, 4.4, RED).painted(WHITE, "top") + on_walls(3.2, 4.4, pane(2.6, 1, 1.6))
    jib = beam((0, 10.5, 1.5), (0, 15, 12), 0.9, GOLD, taper=0.5) + beam((0, 14, -1.5), (0, 15, 12), 0.14, INK)
    rigging = beam((0, 11.5, -1.5), (0, 14.1, -1.5), 0.4, GOLD) + beam((0, 15, 12), (0, 8, 12), 0.14, INK)
    return base + legs + box(3.4, 0.35, 3.4, GOLD).moved(y=5) + cab.moved(y=9) + jib + rigging


def bollard():
    return lathe([(0.5, 0), (0.36, 0.7), (0.6, 0.85), (0.45, 1.1)], [GUNMETAL, GOLD, GOLD], 6)


def crate(size=1.7):
    batten = darker(WOOD, 0.2)
    brace = plate(size * 1.2, 0.24, batten).turned(z=45).moved(y=size / 2)
    lid = join(tile(size - 0.3, 0.4, lighter(WOOD, 0.3)).moved(y=size + parts.PROUD, z=z) for z in parts.spread(3, 0.5))
    return box(size, size, size, WOOD) + on_walls(size, size, brace) + lid


def crates():
    return crate().moved(-0.9, 0, 0) + crate().turned(y=12).moved(1, 0, 0.2) + crate().turned(y=-20).moved(y=1.7)


def drums(colour, lid):
    drum = lathe([(0.68, 0), (0.68, 0.65), (0.68, 1.1), (0.68, 1.75)], [colour, WHITE, colour], 7)
    return (drum + disc(0.54, lid, 7).moved(y=1.79)).moved(z=0.85).around(3)


def signal_box():
    upper = box(7, 2.8, 5, CREAM) + on_walls(7, 5, row(pane(1.3, 1.5, 1.5), 4, 1.6), row(pane(1.3, 1.5, 1.5), 3, 1.5))
    roof = box(8, 1.8, 6, SLATE, taper=(0.5, 0.05))
    return box(6.6, 3.4, 4.6, BRICK) + parts.door(TEAL).moved(z=2.3) + upper.moved(y=3.4) + roof.moved(y=6.2)


def station():
    width, depth, height = 24, 10, 5.6
    bay = parts.window(1.6, 2.6, 2.5)
    walls = box(width, height, depth, BRICK) + on_walls(width, depth, row(bay, 7, 3.2), row(bay, 2, 4))
    roof = parts.pitched_roof(width, depth, 3, SLATE, BRICK)
    roof += parts.sign("STATION", 1.2, NAVY).turned(x=-22).moved(y=2, z=4.6)
    return walls + parts.awning(22, 1.8, TEAL).moved(y=4.9, z=5) + roof.moved(y=height)


def crossing_signal():
    cross = join(plate(2.2, 0.36, WHITE).turned(z=angle).two_sided() for angle in (35, -35)).moved(y=4.3, z=0.15)
    lights = box(1.7, 0.75, 0.3, INK).moved(y=2.7)
    lights += row(parts.roundel(0.27, RED, 3.07, sides=6), 2, 0.9).moved(z=0.15).glowing()
    boom = join(box(0.25, 0.8, 0.2, (RED, WHITE)[index % 2]).moved(y=0.8 * index) for index in range(6))
    raised = boom.turned(z=-18).moved(0.5, 0.9)
    return cylinder(0.14, 4.8, SILVER, 4) + cross + lights + box(0.9, 1.2, 0.8, GOLD) + raised


def shed_block():
    def shed(wall, roof, height):
        lights = join(tile(1.6, 3, GLASS).turned(z=-24).moved(2.3, 1.06, z).paired() for z in parts.spread(3, 5.5))
        top = parts.gable(18.4, 9, 2, roof).turned(y=90) + lights
        return box(8.6, height, 18, wall) + on_sides(8.6, pane(15, 1, height - 1.4)) + top.moved(y=height)

    return shed(CONCRETE, RUST, 5).moved(x=-5) + shed(STONE, ROOFING, 6.4).moved(x=5)


def models():
    return {
        "container_red": container(RED),
        "container_teal": container(TEAL),
        "container_orange": container(ORANGE),
        "container_stack_warm": container_stack(RED, CREAM, ORANGE),
        "container_stack_cool": container_stack(SLATE, GOLD, TEAL),
        "warehouse_dock": warehouse("DOCK 5", SLATE, RUST),
        "warehouse_depot": warehouse("DEPOT", darker(TEAL, 0.2), ROOFING),
        "factory": factory(),
        "chimney": chimney(),
        "storage_tank_white": storage_tank(WHITE, ORANGE),
        "storage_tank_steel": storage_tank(SILVER, SLIME),
        "vat": vat(),
        "pipe_bridge": pipe_bridge(),
        "pipe_run": pipe_run(),
        "quay_crane": quay_crane(),
        "bollard": bollard(),
        "crates": crates(),
        "drums_oil": drums(SLATE, GUNMETAL),
        "drums_toxic": drums(GOLD, SLIME),
        "signal_box": signal_box(),
        "station": station(),
        "crossing_signal": crossing_signal(),
        "shed_block": shed_block(),
    }
