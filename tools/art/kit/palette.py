"""The game's colours, as sRGB (red, green, blue) from 0 to 1."""

from .geometry import lerp


def rgb(text):
    """The colour written as "#rrggbb"."""
    return tuple(int(text[start : start + 2], 16) / 255 for start in (1, 3, 5))


def mix(first, second, amount):
    return lerp(first, second, amount)


def darker(colour, amount=0.25):
    """Shadows lean towards navy instead of black, which keeps them lively."""
    return mix(colour, NAVY, amount)


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


WHITE = rgb("#ffffff")
CREAM = rgb("#fff3d6")
SILVER = rgb("#cfd8e6")
STEEL = rgb("#8793a8")
GUNMETAL = rgb("#3c445a")
NAVY = rgb("#1b2340")
INK = rgb("#12162a")

RED = rgb("#f0413d")
MAROON = rgb("#8c2440")
ORANGE = rgb("#ff8a2b")
GOLD = rgb("#ffc93c")
YELLOW = rgb("#fff065")
GREEN = rgb("#4cd964")
OLIVE = rgb("#5f7d3a")
TEAL = rgb("#22b8a8")
CYAN = rgb("#5fe6ff")
BLUE = rgb("#2f7df6")
PURPLE = rgb("#9b59e0")
PINK = rgb("#ff7fb0")

SKIN = rgb("#ffc79a")
ZOMBIE = rgb("#8fd14f")
WOOD = rgb("#b9773f")
LEATHER = rgb("#6e4630")

ASPHALT = rgb("#5d667a")
PAVEMENT = rgb("#b9b4a8")
