"""Things on the ground for the squad to walk into."""

from kit import box, decal, disc, lathe, panel, ring, tile, write_model
from kit.palette import BLUE, GOLD, ORANGE, RED, WHITE, YELLOW, darker, mix

from .parts import DECAL_GAP, block, star

# Clear of the road markings.
GROUND = 0.11


def build(directory):
    write_model(directory / "item_box.glb", _item_box())
    write_model(directory / "purchase_pad.glb", _purchase_pad())
    write_model(directory / "halo.glb", _halo())


def _item_box():
    """It may hold gold or health, so its sides show a coin and a cross in turn. Centred on the origin."""
    size = 1.5
    wall = size / 2 + DECAL_GAP
    cross = panel(0.85, 0.28, RED) + panel(0.28, 0.85, RED)
    signs = cross.moved(z=wall).around(2) + _coin().scaled(0.48).moved(z=wall).around(2).turned(y=90)
    posts = block(0.3, size, 0.3, GOLD).moved(0.64, 0, 0.64).around(4)
    lid = block(size + 0.2, 0.3, size + 0.2, RED).moved(y=0.68)
    lid += star(0.62, YELLOW).turned(x=-90).moved(y=0.85).glowing()
    base = block(size + 0.14, 0.24, size + 0.14, RED).moved(y=-0.68)
    return box(size, size, size, WHITE).centred() + signs + posts + lid + base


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
