"""Everything that moves or can be picked up."""

from . import pickups, soldier, weapons, zombies


def build(directory):
    soldier.build(directory)
    weapons.build(directory)
    zombies.build(directory / "zombies")
    pickups.build(directory / "pickups")
