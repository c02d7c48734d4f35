"""Trees, hedges and flowers."""

from kit import beam, bevelled_box, box, cone, cylinder, join, lathe, sphere
from kit.palette import GOLD, LEATHER, PINK, WHITE, darker, lighter, mix

from . import flat
from .colours import AUTUMN, BLOSSOM, LEAF, PINE, SOIL, STONE, WASTE


def crown(radius, colour, sides=7):
    """Sunlit on top and deep underneath."""
    light, dark = mix(lighter(colour, 0.15), GOLD, 0.12), darker(colour, 0.3)
    return sphere(radius, colour, sides, 4).tinted(lambda point, _: mix(dark, light, 0.5 + point[1] / radius / 2))


def tree(colour):
    """Its boughs clear a soldier's head."""
    trunk = cylinder(0.42, 4, LEATHER, 5, taper=0.65)
    boughs = crown(1.35, colour, 5).moved(1.35, 4.3, 0.5) + crown(1.25, colour, 5).moved(-1.1, 4.2, -0.9)
    return trunk + crown(2.05, colour).moved(y=5.2) + boughs


def distant_tree(colour, size=1.0):
    return (cylinder(0.45, 2.6, LEATHER, 4) + crown(2.6, colour, 6).moved(y=4.4)).scaled(size)


def pine():
    tiers = ((2.3, 1.3), (1.8, 3.0), (1.2, 4.7))
    return cylinder(0.4, 1.4, LEATHER, 4) + join(
        cone(radius, 2.8, lighter(PINE, 0.03 * y), 7).shaded().moved(y=y) for radius, y in tiers
    )


def dead_tree():
    bark = darker(WASTE, 0.45)
    limbs = (((0, 2.2, 0), (1.7, 4.3, 0.4)), ((0, 2.9, 0), (-1.4, 4.9, -0.6)), ((0, 3.4, 0), (0.2, 5, 1.3)))
    return cylinder(0.5, 5.6, bark, 5, taper=0.2) + join(beam(*limb, 0.4, bark, 3, taper=0.2) for limb in limbs)


def bush(colour=LEAF):
    return crown(1.1, colour, 6).moved(y=0.7) + crown(0.8, colour, 5).moved(1.1, 0.5, 0.3)


def hedge():
    return bevelled_box(8, 1.7, 1.4, PINE, 0.3).painted(mix(PINE, LEAF, 0.7), "top")


def blooms(radius, count, colours):
    places = (flat.polar(0, 0, radius * ((index + 0.5) / count) ** 0.5, index * 137.5) for index in range(count))
    return join(cone(0.36, 0.3, colours[index % len(colours)], 5).moved(x, 0, z) for index, (x, z) in enumerate(places))


def flower_bed():
    edging = lathe([(2.3, 0), (2.3, 0.5), (2, 0.5), (1.5, 0.85)], [STONE, STONE, PINE], 10)
    return edging + blooms(1.7, 18, (PINK, WHITE, GOLD)).moved(y=0.8)


def planter():
    tub = box(1.9, 1, 1.9, STONE, taper=1.15).painted(SOIL, "top")
    return tub + crown(1, LEAF, 6).moved(y=1.5) + blooms(0.6, 3, (PINK, WHITE)).moved(y=2.25)


def woods():
    trees = ((LEAF, -4, -4, 1.2), (AUTUMN, 3.5, -3, 1), (PINE, -3, 3.5, 0.95), (LEAF, 4, 4.5, 1.1))
    return join(distant_tree(colour, size).moved(x, 0, z) for colour, x, z, size in trees)


def models():
    return {
        "tree_green": tree(LEAF),
        "tree_autumn": tree(AUTUMN),
        "tree_blossom": tree(BLOSSOM),
        "pine": pine(),
        "dead_tree": dead_tree(),
        "bush": bush(),
        "hedge": hedge(),
        "flower_bed": flower_bed(),
        "planter": planter(),
        "woods": woods(),
    }
