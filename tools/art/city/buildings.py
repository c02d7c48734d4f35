"""Homes, shops and offices. Each is centred on its footprint, with its front towards +z."""

from kit import beam, box, cone, cylinder, disc, join, lathe, prism, ring, sphere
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
    PURPLE,
    RED,
    SILVER,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    darker,
    lighter,
    mix,
)

from . import parts
from .colours import (
    AUTUMN,
    BRICK,
    BUTTER,
    CONCRETE,
    DARK_GLASS,
    GLASS,
    LEAF,
    LILAC,
    MINT,
    PEACH,
    ROOFING,
    ROSE,
    SKY,
    SLATE,
    SLIME,
    STONE,
    TILE,
    WASTE,
)
from .parts import door, on_walls, pane, plate, row, window
from .plants import distant_tree

STOREY = 3.4


def house(wall, roof, accent):
    width, depth, height = 9, 8, 4.2
    shutters = plate(2.9, 1.7, accent, y=2.3, layer=0.5) + window(1.4, 1.5, 2.3)
    front = door(accent) + row(shutters, 2, 5.6)
    walls = box(width, height, depth, wall) + on_walls(width, depth, front, row(shutters, 2, 3.8), row(shutters, 2, 4))
    attic = parts.on_sides(width, parts.roundel(0.75, WHITE, 5.3) + parts.roundel(0.55, GLASS, 5.3, 2))
    porch = parts.gable(1.8, 3.4, 1.1, roof).turned(y=90).moved(y=3.2, z=4.8)
    posts = row(box(0.25, 3.2, 0.25, WHITE), 2, 2.7).moved(z=5.4)
    dormer = box(1.9, 1.7, 2.4, wall) + window(0.9, 0.8, 1).moved(z=1.2)
    dormer += parts.gable(2.9, 2.6, 0.9, lighter(roof, 0.12)).turned(y=90).moved(y=1.7)
    chimney = box(1.1, 3, 1.1, BRICK) + box(1.4, 0.3, 1.4, STONE).painted(GUNMETAL, "top").moved(y=3)
    top = parts.pitched_roof(width, depth, 3, roof, wall) + dormer.moved(-2.4, 0.6, 2.2) + chimney.moved(2.6, 1, -1.2)
    return walls + attic + porch + posts + top.moved(y=height)


def shop(name, wall, accent, storeys):
    width, depth, height = 12, 11, 0.8 + storeys * STOREY
    upper = join(row(window(1.6, 1.7, 2.6 + STOREY * storey), 3, 3.4) for storey in range(1, storeys))
    side = upper + row(window(1.6, 1.7, 2.2), 3, 3.4)
    front = upper + door(accent) + row(window(3.4, 2, 1.8, accent), 2, 7)
    walls = box(width, height, depth, wall) + on_walls(width, depth, front, side, side)
    # Its hem clears a soldier's helmet.
    awning = parts.awning(width - 1, 2, accent, drop=0.6).moved(y=4.1, z=depth / 2)
    board = parts.sign(name, 1.25, accent).turned(x=-22).moved(y=1.8, z=depth / 2 - 0.5)
    roof = parts.flat_roof(width, depth, CREAM, mix(wall, ROOFING, 0.55)) + parts.roof_clutter(width, depth) + board
    return walls + awning + roof.moved(y=height)


def doughnut_diner():
    width, depth, height = 16, 10, 4.4
    glazing = plate(width, 0.8, PINK, y=0.5) + row(window(2.4, 1.8, 2.3), 5, 3)
    walls = box(width, height, depth, CREAM) + on_walls(width, depth, glazing, row(window(2.4, 1.8, 2.3), 3, 3))
    profile = [(1, 0), (1.6, -0.8), (2.5, -0.8), (3.1, 0), (2.5, 0.8), (1.6, 0.8), (1, 0)]
    dough = lathe(profile, [PEACH] * 3 + [PINK] * 3, 12, capped=False)
    sprinkles = (box(0.5, 0.1, 0.16, WHITE).moved(2, 0.8) + box(0.16, 0.1, 0.5, TEAL).moved(1.8, 0.8, 0.9)).around(6)
    roof = parts.flat_roof(width, depth, PINK) + (dough + sprinkles).turned(x=50).moved(3.5, 3, -0.5)
    roof += parts.sign("DONUTS", 1.1, TEAL).turned(x=-22).moved(-3.6, 1.6, 4.4)
    return walls + parts.awning(15, 1.6, TEAL, drop=0.6).moved(y=4.2, z=5) + roof.moved(y=height)


def petrol_canopy():
    """It stands on the two pump islands."""
    roof = box(9, 0.9, 13, RED).painted(WHITE, "top") + box(9.1, 0.95, 2.2, RED)
    roof += box(9.1, 0.95, 0.7, GOLD).moved(z=1.9)
    name = parts.words("GAS", 2, RED).turned(x=-90, y=180).moved(0, 0.9, -3.6)
    return (roof + name).moved(y=5.6)


def town_house(wall, roof, accent):
    """Tall and narrow, with its gable to the street."""
    width, depth, height = 8, 10, 7.4
    flower_box = box(1.9, 0.35, 0.5, WOOD).painted(accent, "top").moved(y=4.2, z=0.25)
    upstairs = window(1.3, 1.7, 5.6)
    front = door(accent).moved(x=-1.9) + window(2.4, 1.7, 2).moved(x=1.6) + row(upstairs + flower_box, 2, 3.6)
    side = row(upstairs + window(1.3, 1.7, 2), 2, 4)
    attic = parts.both_ends(window(1.1, 1.2, height + 1.4).moved(z=depth / 2))
    band = box(width + 0.2, 0.3, depth + 0.2, WHITE).moved(y=3.6)
    top = parts.pitched_roof(depth, width - 1, 3.8, roof, wall).turned(y=90) + box(1, 3.6, 1.4, BRICK).moved(2, 0, -2)
    walls = box(width, height, depth, wall) + on_walls(width, depth, front, side, side)
    return walls + band + attic + top.moved(y=height)


def town_hall():
    width, depth, height = 26, 12, 8.5
    bay = window(1.5, 2.2, 2.4) + window(1.5, 2, 6.2)
    walls = box(width, height, depth, STONE) + on_walls(width, depth, row(bay, 8, 3.1), row(bay, 3, 3.4))
    roof = box(width + 1, 3, depth + 1, TEAL, taper=(0.8, 0.3)).shaded(0.35).moved(y=height)
    dormer = box(1.8, 1.8, 2.4, STONE).painted(darker(TEAL), "top") + window(0.9, 0.9, 1).moved(z=1.2)
    roof += parts.both_ends(row(dormer, 2, 3.4).moved(8.4, height, 4.8).paired())
    portico = row(cylinder(0.55, 7, WHITE, 6), 4, 2.8).moved(z=7.4)
    portico += parts.pitched_roof(3, 10.5, 2.6, TEAL, CREAM).turned(y=90).moved(y=7, z=6.8)
    dial = parts.roundel(2.1, WHITE, 20) + plate(0.3, 1.6, NAVY, 0, 20.7, 2) + plate(1.2, 0.3, NAVY, 0.5, 20, 2)
    tower = box(6, 23, 6, STONE) + on_walls(6, 6, dial + row(window(0.9, 2.6, 14.5), 2, 2.2))
    spire = box(7, 0.6, 7, WHITE) + box(6, 6.5, 6, TEAL, taper=0.04).moved(y=0.6) + sphere(0.6, GOLD).moved(y=7.3)
    return walls + roof + portico + tower + spire.moved(y=23)


def glasshouse():
    width, depth = 22, 10
    arch = [(-5, 0), (-5, 3.6), (-3.4, 6.4), (0, 7.6), (3.4, 6.4), (5, 3.6), (5, 0)]
    rib = prism([(z * 1.03, y * 1.02) for z, y in arch], 0.35, WHITE)
    glass = prism(arch, width, lighter(GLASS, 0.3)).shaded(0.5, towards=LEAF)
    return glass + row(rib, 7, width / 6) + box(width + 0.5, 0.9, depth + 0.5, BRICK)


def office(wall, glass, storeys, crown):
    size, height = 14, 1 + storeys * STOREY
    ribbons = join(pane(12.4, 2.1, 2.7 + STOREY * storey, glass) for storey in range(storeys))
    facade = ribbons + row(plate(0.4, height, wall, y=height / 2, layer=2), 4, 2.56)
    canopy = box(7, 0.4, 2, darker(glass, 0.3)).moved(y=3.7, z=size / 2 + 1)
    roof = parts.flat_roof(size, size, lighter(wall, 0.4)) + crown
    return box(size, height, size, wall) + on_walls(size, size, facade) + canopy + roof.moved(y=height)


def helipad():
    letter = parts.words("H", 3.4, WHITE).turned(x=-90)
    return cylinder(5, 0.6, GUNMETAL, 12) + (ring(3.8, 4.3, GOLD, 12).moved(y=0.04) + letter).moved(y=0.6)


def water_butt():
    legs = parts.corners(box(0.25, 1.4, 0.25, GUNMETAL), 1, 1)
    return legs + lathe([(1.7, 1.4), (1.7, 3.8), (1.9, 3.8), (0, 5)], [WOOD, WOOD, MAROON])


def ruin(wall, heights):
    """A roofless shell. Each wall steps through the given heights."""
    size, bay = 12, 3

    def broken_wall(tops):
        pieces = []
        for x, left, right in zip(parts.spread(4, bay), tops, tops[1:]):
            piece = prism([(-bay / 2, 0), (-bay / 2, left), (bay / 2, right), (bay / 2, 0)], 0.8, wall).turned(y=90)
            holes = join(plate(1.4, 1.7, INK, y=y).moved(z=0.4) for y in (2.2, 5.6) if y + 1.2 < min(left, right))
            pieces.append((piece.painted(lighter(wall, 0.3), "top") + parts.both_ends(holes)).moved(x=x))
        return join(pieces).moved(z=size / 2 - 0.4)

    shell = join(broken_wall(heights[side:] + heights[:side]).turned(y=90 * side) for side in range(4))
    floor = box(10, 0.4, 6, CONCRETE).turned(x=18, z=6).moved(y=2.2, z=-2) + disc(2.6, SLIME, 7).moved(1.5, 0.2, 2.5)
    girders = beam((-5, 4, -3), (3, 1, 4), 0.4, GUNMETAL) + beam((4, 5, -5), (1, 0, 3), 0.4, GUNMETAL)
    return shell + floor + girders + cone(2.6, 2, darker(WASTE, 0.1)).moved(-2.5, 0, 2.5)


def distant_house(wall, roof):
    windows = row(plate(1.5, 1.5, GLASS, y=2.2), 2, 3.6)
    return box(8, 4, 7, wall) + on_walls(8, 7, windows) + box(9.2, 2.8, 8.2, roof, taper=(0.45, 0.02)).moved(y=4)


def suburb_block():
    homes = distant_house(BUTTER, TILE).moved(-5, 0, -5) + distant_house(SKY, SLATE).turned(y=90).moved(5, 0, 5)
    pool = box(6, 0.15, 4.4, WHITE) + box(5, 0.2, 3.4, GLASS)
    trees = distant_tree(LEAF).moved(-6, 0, 5.5) + distant_tree(AUTUMN, 0.7).moved(8, 0, -8)
    return homes + trees + pool.moved(4.5, 0, -3.5)


def distant_flats(wall, storeys, width=9, depth=18):
    height = storeys * STOREY + 0.6

    def bands(length):
        return join(pane(length - 2, 1.4, 2.2 + STOREY * storey) for storey in range(storeys))

    deck = box(width - 1, 0.1, depth - 1, darker(wall, 0.35)) + box(3, 1.6, 3.6, SILVER).moved(1, 0, depth / 5)
    walls = box(width, height, depth, wall).painted(CREAM, "top") + on_walls(width, depth, bands(width), bands(depth))
    return walls + deck.moved(y=height)


def old_town_block():
    def terrace(wall, roof, height):
        windows = row(plate(1.3, 1.7, GLASS, y=height - 2), 4, 4)
        top = parts.gable(19, 9.4, 3.6, roof).painted(wall, "left", "right") + box(1.2, 4, 1, BRICK).moved(4, 0, 1.5)
        return box(18, height, 8.4, wall) + parts.both_ends(windows.moved(z=4.2)) + top.moved(y=height)

    return terrace(PEACH, TILE, 7).moved(z=-5) + terrace(CREAM, BRICK, 5.6).moved(z=5)


def skyline():
    """The towers that close the view down the first street. Nobody comes near them."""

    def tower(width, height, colour):
        bands = join(plate(width - 2, 1.4, lighter(colour, 0.5), y=y, layer=4) for y in range(14, height - 1, 3))
        crown = box(width / 2, 3, width / 2, colour) + box(0.5, 8, 0.5, WHITE)
        return box(width, height, width, colour) + bands.moved(z=width / 2) + crown.moved(y=height)

    towers = ((-58, 12, 22, SLATE), (-43, 10, 32, GLASS), (-29, 13, 25, LILAC), (-15, 10, 35, SLATE))
    towers += ((14, 12, 28, GLASS), (28, 10, 39, LILAC), (41, 12, 27, SLATE), (57, 12, 21, GLASS))
    return join(tower(*shape).moved(x=x) for x, *shape in towers)


def cloud():
    puffs = ((0, 5.5), (-6.5, 3.8), (6, 4.2), (11, 2.6), (-11, 2.2))
    heap = join(sphere(radius, WHITE, 8, 6).moved(x, radius * 0.35) for x, radius in puffs)
    return heap.warped(lambda x, y, z: (x, max(y, 0) * 0.85, z * 0.6)).shaded(0.55, high=4, towards=SKY).glowing()


def models():
    hotel_sign = parts.sign("HOTEL", 1.6, MAROON, GOLD).turned(x=-22).moved(y=2, z=6) + water_butt().moved(3, 0, -3)
    bank_sign = parts.sign("BANK", 1.7, NAVY, GOLD).turned(x=-22).moved(y=2, z=6) + parts.roof_clutter(14, 14)
    mast = box(5, 2.4, 5, SILVER) + cylinder(0.25, 4, RED, 4).moved(y=2.4) + parts.air_conditioner().moved(-4, 0, 4.5)
    return {
        "house_yellow": house(BUTTER, TILE, TEAL),
        "house_blue": house(SKY, SLATE, RED),
        "house_pink": house(ROSE, lighter(MAROON, 0.15), CREAM),
        "house_white": house(CREAM, darker(TEAL, 0.12), ORANGE),
        "shop_pizza": shop("PIZZA", BUTTER, RED, 2),
        "shop_books": shop("BOOKS", BRICK, TEAL, 2),
        "shop_cafe": shop("CAFE", MINT, ORANGE, 1),
        "shop_toys": shop("TOYS", SKY, PURPLE, 2),
        "shop_mart": shop("MART", PEACH, BLUE, 1),
        "doughnut_diner": doughnut_diner(),
        "petrol_canopy": petrol_canopy(),
        "town_house_peach": town_house(PEACH, TILE, TEAL),
        "town_house_mint": town_house(MINT, BRICK, RED),
        "town_house_lilac": town_house(LILAC, SLATE, PINK),
        "town_house_yellow": town_house(BUTTER, TILE, PURPLE),
        "town_hall": town_hall(),
        "glasshouse": glasshouse(),
        "office_glass": office(SILVER, GLASS, 5, helipad()),
        "office_hotel": office(BRICK, BUTTER, 4, hotel_sign),
        "office_bank": office(STONE, DARK_GLASS, 3, bank_sign),
        "office_steel": office(SLATE, lighter(TEAL, 0.3), 4, mast),
        "ruin_brick": ruin(darker(BRICK, 0.2), [7.6, 8.2, 4.5, 3.8, 1.6, 4.4]),
        "ruin_concrete": ruin(ROOFING, [4, 7.4, 7, 2, 3.6, 5]),
        "skyline": skyline(),
        "cloud": cloud(),
        "suburb_block": suburb_block(),
        "town_block": distant_flats(PEACH, 2).moved(x=-5) + distant_flats(LILAC, 3).moved(x=5),
        "old_town_block": old_town_block(),
        "office_block": distant_flats(STEEL, 5).moved(x=-5) + distant_flats(SKY, 4).moved(x=5),
    }
