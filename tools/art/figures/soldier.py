"""The soldier. Weapons are separate models, attached to the joints LeftHand and RightHand."""

from kit import Skeleton, box, cylinder, decal, lathe, panel, prism, sphere, stack, write_model
from kit.palette import (
    BLUE,
    CYAN,
    GOLD,
    GUNMETAL,
    INK,
    LEATHER,
    MAROON,
    NAVY,
    ORANGE,
    RED,
    SKIN,
    WHITE,
    darker,
    lighter,
    mix,
)

from .parts import DECAL_GAP, block, spot, star
from .soldier_clips import clips

UNIFORM = BLUE
ARMOUR = darker(BLUE, 0.55)
HELMET = mix(BLUE, CYAN, 0.18)

SKELETON = Skeleton(
    Root=(None, (0, 0, 0)),
    Torso=("Root", (0, 0.85, 0)),
    Head=("Torso", (0, 1.62, 0)),
    LeftArm=("Torso", (-0.56, 1.46, 0)),
    LeftForearm=("LeftArm", (-0.56, 1.04, 0)),
    LeftHand=("LeftForearm", (-0.56, 0.56, 0)),
    RightArm=("Torso", (0.56, 1.46, 0)),
    RightForearm=("RightArm", (0.56, 1.04, 0)),
    RightHand=("RightForearm", (0.56, 0.56, 0)),
    LeftLeg=("Root", (-0.24, 0.85, 0)),
    LeftShin=("LeftLeg", (-0.24, 0.48, 0)),
    RightLeg=("Root", (0.24, 0.85, 0)),
    RightShin=("RightLeg", (0.24, 0.48, 0)),
)


def build(directory):
    parts = {"Torso": _torso() + _backpack(), "Head": _head() + _helmet()}
    limbs = {"Arm": _upper_arm(), "Forearm": _forearm(), "Hand": _glove(), "Leg": _thigh(), "Shin": _boot()}
    for limb, mesh in limbs.items():
        parts[f"Right{limb}"] = mesh
        parts[f"Left{limb}"] = mesh.mirrored()
    write_model(directory / "soldier.glb", SKELETON.dressed(**parts), SKELETON, clips())


def _head():
    skull = stack([(0, 0.72, 0.72), (0.16, 0.98, 0.92), (0.85, 1.0, 0.92)], SKIN, corner=0.14)
    ears = box(0.14, 0.22, 0.16, SKIN).moved(0.52, 0.27).paired()
    hair = box(1.03, 0.5, 0.42, LEATHER).moved(0, 0.3, -0.28)
    nose = prism([(0, 0), (0.09, 0.02), (0, 0.14)], 0.12, mix(SKIN, RED, 0.18)).moved(0, 0.32, 0.46)
    return skull.shaded(0.16, towards=RED) + ears + hair + nose + _face().moved(z=0.46 + DECAL_GAP)


def _face():
    white = spot(0, 0, 0.115, WHITE, 10).scaled(1, 1.15, 1).glowing()
    pupil = spot(-0.015, -0.005, 0.07, INK, 10).scaled(1, 1.3, 1).moved(z=0.005)
    brow = panel(0.28, 0.075, darker(LEATHER)).turned(z=14).moved(0, 0.125, 0.012)
    eyes = (white + pupil + brow).moved(0.2, 0.49).paired()
    glints = spot(0.21, 0.53, 0.025, WHITE) + spot(-0.16, 0.53, 0.025, WHITE)
    grin = decal([(-0.15, 0.26), (-0.08, 0.175), (0.12, 0.175), (0.21, 0.29)], MAROON)
    teeth = decal([(-0.13, 0.255), (-0.1, 0.215), (0.15, 0.22), (0.185, 0.28)], WHITE)
    return eyes + grin + (glints + teeth).moved(z=0.008).glowing()


def _helmet():
    profile = [(0.73, 0), (0.74, 0.07), (0.66, 0.11), (0.65, 0.27), (0.55, 0.47), (0.33, 0.6), (0, 0.63)]
    dome = lathe(profile, [UNIFORM, UNIFORM, NAVY, HELMET, HELMET, lighter(HELMET, 0.1)], 10)
    ridge = prism([(-0.62, 0.27), (-0.55, 0.49), (-0.33, 0.625), (0, 0.66), (0.33, 0.625), (0.55, 0.49)], 0.2, WHITE)
    lens = block(0.36, 0.27, 0.16, GOLD) + spot(0, 0, 0.1, CYAN, 8).scaled(1.3, 1, 1).glowing().moved(z=0.085)
    goggles = lens.turned(x=-12).moved(0, 0.25, 0.65).turned(y=17).paired()
    return (dome + ridge + goggles).turned(x=-9).moved(0, 0.63, -0.02)


def _torso():
    jacket = stack([(-0.1, 0.8, 0.52), (0.55, 0.94, 0.6), (0.78, 0.7, 0.46)], UNIFORM, corner=0.12)
    vest = block(0.74, 0.52, 0.7, ARMOUR).moved(y=0.4) + star(0.16, GOLD).moved(0, 0.43, 0.35 + DECAL_GAP)
    belt = box(0.86, 0.14, 0.6, LEATHER).moved(y=-0.04) + box(0.2, 0.17, 0.08, GOLD).moved(0, -0.055, 0.31)
    pouches = box(0.18, 0.22, 0.16, lighter(LEATHER, 0.2)).moved(0.3, -0.09, 0.33).paired()
    scarf = lathe([(0.3, 0.66), (0.45, 0.74), (0.36, 0.86)], ORANGE, 8)
    return jacket.shaded(0.2) + vest + belt + pouches + scarf


def _backpack():
    bag = block(0.72, 0.66, 0.4, UNIFORM).moved(y=0.36) + block(0.46, 0.3, 0.14, ARMOUR).moved(0, 0.26, -0.22)
    bedroll = lathe([(0.15, y) for y in (-0.45, -0.26, -0.18, 0.18, 0.26, 0.45)], [WHITE, GOLD] * 2 + [WHITE], 6)
    return (bag + bedroll.turned(z=90).moved(0, 0.74, -0.08)).moved(z=-0.5)


def _upper_arm():
    sleeve = cylinder(0.16, 0.46, UNIFORM, taper=1.15).moved(y=-0.44)
    return sleeve + sphere(0.25, HELMET).moved(0.03, -0.02) + sphere(0.17, UNIFORM, 6, 3).moved(y=-0.42)


def _forearm():
    return lathe([(0.13, -0.4), (0.15, -0.16), (0.19, -0.16), (0.18, -0.04)], [SKIN, WHITE, lighter(UNIFORM, 0.6)])


def _glove():
    return block(0.32, 0.3, 0.34, GUNMETAL)


def _thigh():
    return stack([(-0.42, 0.33, 0.36), (0, 0.42, 0.46)], darker(UNIFORM, 0.15), corner=0.2)


def _boot():
    shin = cylinder(0.19, 0.3, GUNMETAL).moved(y=-0.3) + box(0.26, 0.22, 0.14, HELMET).moved(0, -0.1, 0.16)
    foot = block(0.38, 0.26, 0.58, GUNMETAL).moved(0, -0.32, 0.09)
    return shin + foot + box(0.38, 0.07, 0.58, NAVY).moved(0, -0.48, 0.09)
