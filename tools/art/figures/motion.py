"""Curves for animating by formula."""

import math

from kit.geometry import clamp01


def wave(progress, phase=0.0):
    """One sine period as `progress` runs from 0 to 1; `phase` is in periods too."""
    return math.sin(math.tau * (progress + phase))


def ramp(time, start, end):
    """0 before `start`, 1 after `end`, linear between."""
    return clamp01((time - start) / (end - start))


def ease(time, start, end):
    """Like `ramp`, starting and stopping softly."""
    amount = ramp(time, start, end)
    return amount * amount * (3 - 2 * amount)


def arc(time, start, end):
    """A thrown thing's height: 0 at both ends and 1 half way."""
    amount = ramp(time, start, end)
    return 4 * amount * (1 - amount)


def topple(time, start, end):
    """From 0 to 1 like something falling over: ever faster, with a small bounce on landing."""
    return ramp(time, start, end) ** 2 - 0.08 * arc(time, end, end + 0.2)
