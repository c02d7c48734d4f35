"""The outpost that the squad poses in. It is seen from -z, and its places match scenes/lobby.json."""

from kit import box, disc, join, lathe, panel, stack, write_model
from kit.palette import BLUE, CREAM, GOLD, GREEN, GUNMETAL, NAVY, OLIVE, RED, SILVER, WHITE, WOOD, darker, lighter, mix

from .parts import DECAL_GAP, block, star

PODIUM_HEIGHT = 0.2
LOOKOUT_HEIGHT = 3.3


def build(directory):
    podiums = _podium(1.3, GOLD) + _podium(1.1, WHITE).moved(2.45, 0, 1.8).paired()
    tier = LOOKOUT_HEIGHT / 2
    lower_tier = join(_crate(2.0, tier, 2.2).moved(x=x) for x in (-2.05, 0, 2.05))
    lookout = (lower_tier + _crate(2.25, tier, 2.0).moved(1.14, tier).paired()).moved(z=8)
    walls = _sandbags().turned(y=14).moved(1.9, 0, 5.3).paired()
    stores = _drum(RED).moved(-4.9, 0, 6.8) + _drum(BLUE).moved(-3.8, 0, 7.3)
    stores += _crate(1.5, 1.5, 1.5).turned(y=25).moved(4.3, 0, 7.2)
    write_model(directory / "lobby_stage.glb", podiums + lookout + walls + stores)


def _podium(radius, trim):
    profile = [(radius + 0.08, 0), (radius, PODIUM_HEIGHT), (radius - 0.14, PODIUM_HEIGHT)]
    top = disc(radius - 0.14, lighter(NAVY, 0.2), 20).moved(y=PODIUM_HEIGHT)
    return lathe(profile, [darker(trim, 0.2), trim], 20, capped=False) + top


def _crate(width, height, depth):
    paint = mix(OLIVE, GREEN, 0.2)
    stencil = mix(paint, GOLD, 0.7)
    body = box(width - 0.12, height - 0.05, depth - 0.12, paint).shaded()
    lid = block(width, 0.24, depth, lighter(paint, 0.12)).moved(y=height - 0.12)
    corners = box(0.2, height - 0.2, depth, GUNMETAL).moved(x=width / 2 - 0.12).paired()
    stripes = panel(width * 0.16, 0.12, stencil).moved(x=width * 0.28).paired()
    mark = (star(height * 0.26, stencil) + stripes).moved(0, height * 0.45, depth / 2 - 0.06 + DECAL_GAP)
    return body + lid + corners + mark.turned(y=180)


def _sandbags():
    """A low wall that runs from the origin along +x."""
    levels = [(0, 0.85, 0.55), (0.12, 1.05, 0.75), (0.28, 1.05, 0.75), (0.4, 0.85, 0.55)]
    return join(
        stack(levels, mix(CREAM, WOOD, 0.3 + 0.1 * ((row + bag) % 2)), corner=0.14)
        .shaded(0.2)
        .turned(y=9 * (bag - row))
        .moved(bag + 0.4 * (row % 2), row * 0.36)
        for row, count in enumerate((4, 3, 2))
        for bag in range(count)
    )


def _drum(colour):
    profile = [(0.55, 0), (0.55, 0.6), (0.55, 1.0), (0.55, 1.55), (0.59, 1.56), (0.59, 1.66)]
    return lathe(profile, [colour, WHITE, colour, SILVER, SILVER], 10).painted(colour, "top").shaded(0.25)
