"""Everything that moves or can be picked up."""

from . import lobby_stage, pickups, soldier, weapons, zombies


def build(directory):
    soldier.build(directory)
    lobby_stage.build(directory)
    weapons.build(directory)
    zombies.build(directory / "zombies")
    pickups.build(directory / "pickups")
