"""Blocky capitals and digits for signs and road paint."""

from . import flat

# A glyph is one or more runs of points. A point is two digits: across from 0 to 4, then up from 0 to 6.
GLYPHS = {
    " ": "",
    "A": "00 05 16 36 45 40, 02 42",
    "B": "00 06 36 45 44 33 42 41 30 00, 03 33",
    "C": "46 16 05 01 10 40",
    "D": "00 06 36 45 41 30 00",
    "E": "46 06 00 40, 03 33",
    "F": "46 06 00, 03 33",
    "G": "46 16 05 01 10 40 43 23",
    "H": "00 06, 40 46, 03 43",
    "I": "20 26, 10 30, 16 36",
    "J": "46 41 30 10 01",
    "K": "00 06, 46 13 40",
    "L": "06 00 40",
    "M": "00 06, 06 23 46, 46 40",
    "N": "00 06, 06 40, 40 46",
    "O": "10 01 05 16 36 45 41 30 10",
    "P": "00 06 36 45 43 32 02",
    "Q": "10 01 05 16 36 45 41 30 10, 22 40",
    "R": "00 06 36 45 44 33 03, 23 40",
    "S": "46 16 05 04 13 33 42 41 30 00",
    "T": "20 26, 06 46",
    "U": "06 01 10 30 41 46",
    "V": "06 20 46",
    "W": "06 00, 00 23 40, 40 46",
    "X": "00 46, 06 40",
    "Y": "06 23 46, 23 20",
    "Z": "06 46, 46 00, 00 40",
    "0": "10 01 05 16 36 45 41 30 10",
    "1": "15 26 20, 10 30",
    "2": "05 16 36 45 44 01 00 40",
    "3": "06 36 45 44 33 42 41 30 00, 13 33",
    "4": "06 02 42, 35 30",
    "5": "46 06 03 33 42 41 30 00",
    "6": "36 16 05 01 10 30 41 42 33 03",
    "7": "06 46 45 20",
    "8": "13 04 05 16 36 45 44 33 13 02 01 10 30 41 42 33",
    "9": "10 30 41 45 36 16 05 04 13 43",
}

WIDTH = 4
HEIGHT = 6
ADVANCE = 6
WEIGHT = 1.15


def outlines(text, height):
    """The strokes of a line of text that is centred on the origin and reads along +x."""
    start = -((len(text) - 1) * ADVANCE + WIDTH) / 2
    return [
        flat.placed(stroke, 0, 0, size=height / HEIGHT)
        for index, letter in enumerate(text)
        for run in GLYPHS[letter].split(",")
        for stroke in _strokes([(start + index * ADVANCE + int(x), int(y) - HEIGHT / 2) for x, y in run.split()])
    ]


def _strokes(points):
    """Slanting strokes overhang less, or their corners would stick out of the letter."""
    for start, end in zip(points, points[1:]):
        slants = start[0] != end[0] and start[1] != end[1]
        yield flat.stroke(start, end, WEIGHT, WEIGHT * (0.2 if slants else 0.4))
