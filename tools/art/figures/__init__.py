"""Everything that moves or can be picked up."""

from . import zombies


def build(directory):
    zombies.build(directory / "zombies")
