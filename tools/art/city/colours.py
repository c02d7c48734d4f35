"""The city's share of the palette. Its greens are cool and deep, so that the horde stands out against them."""

from kit.palette import rgb

LAWN = rgb("#4fa368")
LEAF = rgb("#38a862")
PINE = rgb("#23845f")
AUTUMN = rgb("#f5a03a")
BLOSSOM = rgb("#ffa9c9")
SOIL = rgb("#7a5a48")
SAND = rgb("#dcc79a")
GRAVEL = rgb("#b09c80")
WASTE = rgb("#857188")
WATER = rgb("#36a9d6")
SLIME = rgb("#a765d8")

CONCRETE = rgb("#a3a9b3")
KERB = rgb("#e4e0d4")
STONE = rgb("#e2d5b8")
COBBLE = rgb("#b8937c")
BRICK = rgb("#cb6650")
TILE = rgb("#e2654a")
SLATE = rgb("#56699a")
RUST = rgb("#b25c38")
ROOFING = rgb("#8b93a8")
GLASS = rgb("#69b9ea")
DARK_GLASS = rgb("#2f4f80")

PEACH = rgb("#ffc9a0")
BUTTER = rgb("#ffe596")
MINT = rgb("#a9e8cf")
SKY = rgb("#a9d4fa")
ROSE = rgb("#fbaaa8")
LILAC = rgb("#cdb9f2")
ARMY = rgb("#6f8454")
KHAKI = rgb("#cbb582")

PAINT = rgb("#e9ecf0")
YELLOW_PAINT = rgb("#f0c452")
