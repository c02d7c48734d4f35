"""Things on the ground for the squad to walk into."""

from kit import box, decal, disc, lathe, panel, ring, tile, write_model
from kit.palette import BLUE, GOLD, GREEN, ORANGE, RED, WHITE, YELLOW, darker, mix

from .parts import DECAL_GAP, block, star

# Clear of the road markings.
GROUND = 0.11


def build(directory):
    write_model(directory / "gold_box.glb", _gold_box())
    write_model(directory / "health_box.glb", _health_box())
    write_model(directory / "purchase_pad.glb", _purchase_pad())
    write_model(directory / "halo.glb", _halo())


# The two boxes share a size, and nothing else: a player tells them apart by colour first and by sign second.
BOX_SIZE = 1.5
WALL = BOX_SIZE / 2 + DECAL_GAP


def _gold_box():
    """A golden chest with a coin on every side and a heap of coins on its lid. Centred on the origin."""
    signs = _coin().scaled(0.5).moved(z=WALL).around(4)
    posts = block(0.3, BOX_SIZE, 0.3, darker(ORANGE)).moved(0.64, 0, 0.64).around(4)
    lid = block(BOX_SIZE + 0.2, 0.3, BOX_SIZE + 0.2, ORANGE).moved(y=0.68)
    heap = _coin().scaled(0.4).turned(x=-90).moved(y=0.86)
    heap += _coin().scaled(0.3).turned(x=-70).moved(-0.3, 0.96, 0.2)
    heap += _coin().scaled(0.3).turned(x=-110).moved(0.3, 0.96)
    base = block(BOX_SIZE + 0.14, 0.24, BOX_SIZE + 0.14, darker(ORANGE)).moved(y=-0.68)
    return box(BOX_SIZE, BOX_SIZE, BOX_SIZE, GOLD).centred() + signs + posts + lid + heap.glowing() + base


def _health_box():
    """A white first-aid case with a red cross on every side and on its lid. Centred on the origin."""
    cross = panel(0.9, 0.3, RED) + panel(0.3, 0.9, RED)
    signs = cross.moved(z=WALL).around(4)
    lid = block(BOX_SIZE + 0.2, 0.3, BOX_SIZE + 0.2, GREEN).moved(y=0.68)
    lid += cross.turned(x=-90).moved(y=0.84).glowing()
    handle = block(0.7, 0.16, 0.2, darker(GREEN)).moved(y=0.98)
    base = block(BOX_SIZE + 0.14, 0.24, BOX_SIZE + 0.14, GREEN).moved(y=-0.68)
    return box(BOX_SIZE, BOX_SIZE, BOX_SIZE, WHITE).centred() + signs + lid + handle + base


def _coin():
    """Upright, facing +z, of radius 1."""
    face = lathe([(1, 0), (1, 0.14), (0.78, 0.14), (0.72, 0.06)], [ORANGE, GOLD, mix(GOLD, ORANGE, 0.6)], 10)
    return face.turned(x=90) + star(0.55, YELLOW).moved(z=0.1)


def _halo():
    """A glowing circle with arrowheads that point at what lies in it. White, to be tinted."""
    arrow = decal([(0, 1.8), (0.28, 2.2), (-0.28, 2.2)], WHITE).turned(x=-90)
    return (ring(1.5, 1.7, WHITE) + arrow.around(4)).glowing().moved(y=GROUND)


def _purchase_pad():
    rim = lathe([(1.4, 0), (1.34, 0.14), (1.2, 0.14)], [darker(BLUE), WHITE], 16, capped=False)
    floor = disc(1.2, BLUE, 16).moved(y=0.135)
    plus = (tile(1.5, 0.45, WHITE) + tile(0.45, 1.5, WHITE)).moved(y=0.15)
    return rim + (floor + plus).glowing()
