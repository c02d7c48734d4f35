"""The nine kinds of zombie. The common ones come in hundreds, so they stay near 200 triangles."""

from kit import Mesh, beam, box, cone, cylinder, decal, join, lathe, panel, prism, sphere, stack, write_model
from kit.palette import (
    CREAM,
    GOLD,
    GUNMETAL,
    INK,
    LEATHER,
    MAROON,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    SILVER,
    STEEL,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    ZOMBIE,
    darker,
    lighter,
    mix,
)

from .parts import spike, spot
from .zombie_body import Body, angry_eyes, mouth, on_face, staring_eyes
from .zombie_clips import Gait, clips

TOXIC = mix(ZOMBIE, YELLOW, 0.55)


def build(directory):
    kinds = {
        "default": _shambler,
        "speed": _sprinter,
        "attack": _ripper,
        "tanker": _glutton,
        "surprise": _clown,
        "hulk": _brute,
        "armed": _riot_guard,
        "sub_boss": _butcher,
        "boss": _king,
    }
    for name, kind in kinds.items():
        body, gait, mesh = kind()
        write_model(directory / f"{name}.glb", mesh, body.skeleton(), clips(body, gait, mesh))


def _shambler():
    """An office worker with his brain showing."""
    body = Body(ZOMBIE, arm_length=1.2)
    shirt = mix(CREAM, WOOD, 0.2)
    brain = lathe([(0.3, 0), (0.24, 0.16), (0, 0.22)], PINK, 5, capped=False).shaded(0.4, towards=MAROON)
    tie = decal([(0, 0.72), (-0.1, 0.35), (0.02, 0.2), (0.12, 0.37)], RED)
    rags = body.rags(darker(ZOMBIE, 0.15))
    mesh = body.assemble(
        head=body.skull() + staring_eyes() + mouth(2) + brain.turned(z=-18).moved(0.2, 0.92, -0.05),
        torso=body.torso(shirt) + body.on_chest(rags + tie.moved(z=0.01)) + body.on_back(rags),
        arm=body.arm(shirt),
        left_arm=body.arm(),
        leg=body.leg(LEATHER),
    )
    return body, Gait(), mesh


def _sprinter():
    """A skinny punk who runs with his head down and his arms trailing."""
    body = Body(TOXIC, 0.85, 0.26, 0.5, 0.72, 0.7, 0.45, arm_length=1.0, arm_width=0.22, head_size=0.82)
    crest = [((0, 0.9, 0.25), (0, 1.6, 0.4)), ((0, 0.9, -0.1), (0, 1.7, -0.35)), ((0, 0.7, -0.35), (0, 1.25, -1.0))]
    mohawk = join(spike(root, tip, 0.36, RED) for root, tip in crest)
    mesh = body.assemble(
        head=body.skull() + angry_eyes(WHITE) + mouth(3) + mohawk,
        torso=body.torso(GUNMETAL) + body.on_back(body.rags(TOXIC)),
        arm=body.arm(hand=1.5),
        leg=body.leg(MAROON, WHITE),
    )
    gait = Gait(3.2, step=58, bounce=0.2, stoop=36, left_reach=-92, right_reach=-92, arm_swing=14, arm_spread=24)
    return body, gait, mesh


def _ripper():
    """Red and horned, with claws held wide."""
    body = Body(RED, waist=0.7, shoulders=1.25, torso_height=1.0, arm_length=1.1, arm_width=0.36, head_size=0.95)
    horns = spike((0.3, 0.85, 0.05), (0.72, 1.5, 0.2), 0.28).paired()
    claws = join(spike((x, -1.0, 0), (x * 1.9, -1.7, -0.2), 0.17, sides=3) for x in (-0.16, 0, 0.16))
    ribs = join(panel(0.6 - 0.12 * rib, 0.08, CREAM).moved(y=0.62 - 0.18 * rib) for rib in range(3))
    mesh = body.assemble(
        head=body.skull() + angry_eyes(YELLOW) + mouth(4, 0.64) + horns,
        torso=body.torso(mix(RED, MAROON, 0.55)) + body.on_chest(ribs),
        arm=body.arm() + claws,
        leg=body.leg(GUNMETAL),
    )
    return body, Gait(stoop=16, sway=11, left_reach=85, right_reach=85, arm_swing=28, arm_spread=24), mesh


def _glutton():
    """A purple barrel that has outgrown its vest."""
    body = Body(PURPLE, 0.65, 0.55, 1.6, 1.65, 1.6, 1.5, arm_length=1.15, arm_width=0.46, head_size=0.9)
    belly = lathe([(0.7, -0.15), (1.1, 0.35), (1.08, 0.85), (0.85, 1.35), (0.4, 1.62)], lighter(PURPLE, 0.2), 8)
    vest = lathe([(1.13, 0.8), (0.9, 1.37), (0.42, 1.66)], CREAM, 8, capped=False)
    navel = spot(0, 0.52, 0.09, darker(PURPLE, 0.6), 4).moved(z=1.03)
    boils = cone(0.2, 0.2, TOXIC, 5).without("bottom").moved(-0.15, 0.98, -0.05)
    mesh = body.assemble(
        head=body.skull() + staring_eyes() + mouth(2, 0.66) + boils,
        torso=(belly.without("top") + vest + navel).shaded(0.25),
        arm=body.arm(),
        leg=body.leg(GUNMETAL),
    )
    gait = Gait(2.6, step=28, stoop=-3, sway=10, left_reach=62, right_reach=68, arm_spread=24)
    return body, gait, mesh


def _clown():
    """Small and pale; it bounces along with its hands in the air."""
    body = Body(mix(WHITE, ZOMBIE, 0.14), 0.55, 0.34, 0.9, 0.65, 0.7, 0.65, arm_length=0.95, arm_width=0.22)
    nose = sphere(0.16, RED, 4, 2).moved(0, 0.4, 0.56)
    hair = sphere(0.36, ORANGE, 5, 2).moved(0.58, 0.72, -0.05).paired()
    hat = lathe([(0.4, 0), (0.26, 0.3), (0.14, 0.58), (0, 0.9)], [TEAL, YELLOW, TEAL], 5, capped=False)
    mesh = body.assemble(
        head=body.skull() + angry_eyes(PINK) + mouth(4, 0.68) + nose + hair + hat.turned(z=10).moved(y=0.96),
        torso=body.torso(PINK) + body.on_chest(spot(0, 0.15, 0.1, YELLOW, 4) + spot(0, 0.42, 0.1, YELLOW, 4)),
        arm=body.arm(hand=1.7).tinted(lambda point, colour: PINK if point[1] > -0.55 else colour),
        leg=body.leg(TEAL, RED),
    )
    gait = Gait(3.8, bounce=0.6, stoop=0, sway=13, left_reach=150, right_reach=150, arm_swing=20, arm_spread=42)
    return body, gait, mesh


def _brute():
    """All shoulders and fists, with bone breaking through its back."""
    body = Body(ORANGE, 1.05, 0.62, 1.2, 2.3, 1.9, 1.3, arm_length=2.25, arm_width=0.75, head_size=1.0)
    spines = join(spike((x, 1.6, -0.3), (x * 1.4, 2.9 - abs(x) * 0.5, -0.95), 0.42) for x in (-0.65, 0, 0.65))
    chest = decal([(0.05, 0.9), (0.75, 0.95), (0.95, 1.48), (0.05, 1.48)], lighter(ORANGE, 0.3)).paired()
    shackle = box(0.95, 0.3, 0.95, GUNMETAL).moved(y=-1.1)
    mesh = body.assemble(
        head=(body.skull() + angry_eyes(WHITE) + _jaw(darker(ORANGE, 0.15))).moved(0, -0.25, 0.35),
        torso=body.torso(mix(ORANGE, RED, 0.3)) + spines + body.on_chest(chest + body.rags(GUNMETAL)),
        arm=body.arm(hand=1.4) + shackle + spike((0.1, 0.25, 0), (0.6, 1.0, 0), 0.4),
        leg=body.leg(GUNMETAL),
    )
    gait = Gait(4.0, bounce=0.16, stoop=18, left_reach=14, right_reach=14, arm_swing=30, arm_spread=12)
    return body, gait, mesh


def _riot_guard():
    """Still in his helmet, behind a shield with hazard stripes."""
    body = Body(ZOMBIE, 0.85, 0.42, 0.95, 1.2, 1.0, 0.75, arm_width=0.34)
    helmet = stack([(0.72, 1.26, 1.22), (1.05, 1.16, 1.12), (1.24, 0.7, 0.7)], [GUNMETAL, SILVER], corner=0.2)
    stripe = decal([(-0.55, -0.4), (0.55, 0.1), (0.55, 0.38), (-0.55, -0.12)], INK)
    stripes = join(stripe.moved(y=y, z=0.08) for y in (-0.32, 0.3))
    shield = box(1.25, 1.7, 0.12, SILVER).painted(GOLD, "front").centred() + stripes
    baton = beam((0, -0.9, -0.2), (0, -1.1, 1.1), 0.18, INK)
    mesh = body.assemble(
        head=body.skull().without("top") + angry_eyes(RED) + mouth(3) + helmet,
        torso=body.torso(GUNMETAL) + body.on_back(panel(0.9, 0.2, GOLD).moved(y=0.6)),
        arm=body.arm(STEEL) + baton,
        left_arm=body.arm(STEEL) + shield.turned(x=58).moved(-0.15, -1.1, -0.1),
        leg=body.leg(GUNMETAL, INK),
    )
    return body, Gait(step=30, sway=4, left_reach=62, right_reach=75, arm_swing=6), mesh


def _butcher():
    """A giant in a stained apron, with his cleaver raised."""
    skin = mix(PINK, CREAM, 0.25)
    body = Body(skin, 1.35, 0.9, 2.7, 2.6, 2.4, 1.9, arm_length=2.3, arm_width=0.8, head_size=1.55)
    trunk = stack([(-0.2, 2.3, 1.7), (0.5, 2.9, 2.2), (1.8, 2.7, 2.2), (2.4, 1.8, 1.3)], MAROON, corner=0.16)
    apron = decal([(-1.0, -0.35), (1.0, -0.35), (0.95, 1.0), (0.6, 1.8), (-0.6, 1.8), (-0.95, 1.0)], CREAM)
    stains = spot(0.35, 0.5, 0.36, ZOMBIE, 7) + spot(-0.4, 1.1, 0.2, ZOMBIE) + spot(-0.15, 0.05, 0.14, ZOMBIE)
    straps = beam((0.52, 1.75, 1.1), (0.6, 2.42, 0.6), 0.16, CREAM).paired()
    hat = lathe([(0.46, 0), (0.44, 0.3), (0.68, 0.45), (0.62, 0.7), (0.3, 0.8)], WHITE, 8).shaded(0.2)
    blade = prism([(0.9, 0.15), (2.7, 0.15), (2.8, -1.0), (0.9, -0.85)], 0.14, STEEL)
    edge = prism([(0.9, -0.85), (2.8, -1.0), (2.8, -1.25), (0.9, -1.1)], 0.1, WHITE)
    cleaver = (beam((0, 0, -0.7), (0, 0, 1.0), 0.28, WOOD) + blade + edge).turned(z=55)
    hook = beam((0, 0, 0), (0, -0.8, 0), 0.2, SILVER) + spike((0, -0.75, -0.1), (0, -0.45, 0.8), 0.24, SILVER)
    mesh = body.assemble(
        head=body.skull() + angry_eyes(YELLOW) + _jaw(darker(skin, 0.2)) + hat.turned(z=-10).moved(y=0.92),
        torso=trunk.shaded(0.3) + (apron.two_sided() + stains.moved(z=0.02)).moved(z=1.12) + straps,
        arm=body.arm(MAROON) + cleaver.moved(y=-1.9),
        left_arm=body.arm(MAROON) + hook.moved(y=-2.2),
        leg=body.leg(GUNMETAL, INK),
    )
    gait = Gait(4.6, step=28, bounce=0.2, stoop=5, left_reach=40, right_reach=72, arm_swing=18, arm_spread=18)
    return body, gait, mesh


def _king():
    """The horde's master: crowned, caped and armoured, with a burning heart and a mace."""
    skin = mix(PURPLE, MAROON, 0.2)
    body = Body(skin, 1.9, 1.05, 2.0, 3.4, 2.8, 1.8, arm_length=3.1, arm_width=1.0, head_size=1.8)
    points = spike((0, 0.15, 0.4), (0, 0.62, 0.52), 0.24, GOLD).around(6)
    crown = cylinder(0.5, 0.22, GOLD, 6, taper=1.1).painted(RED, "top") + points
    horns = beam((0.45, 0.7, 0), (0.9, 0.85, 0), 0.28, CREAM) + spike((0.85, 0.76, 0), (1.05, 1.5, 0.15), 0.26)
    heart = spot(0, 1.35, 0.62, INK) + spot(0, 1.35, 0.46, TOXIC).glowing().moved(z=0.02)
    ribs = join(panel(0.55, 0.16, CREAM).turned(z=18).moved(0.85 + 0.1 * rib, 1.1 + 0.4 * rib) for rib in range(3))
    belt = box(2.25, 0.45, 1.95, GUNMETAL).moved(y=-0.1) + spot(0, 0.12, 0.36, GOLD).moved(z=1.0)
    limb = body.arm(hand=1.3) + _pauldron() + box(1.15, 0.5, 1.15, GOLD).moved(y=-1.75)
    mesh = body.assemble(
        head=body.skull() + angry_eyes(TOXIC) + _jaw(darker(skin)) + horns.paired() + crown.moved(y=0.95),
        torso=body.torso(skin) + body.on_chest(heart + ribs.paired()) + belt + _cape(),
        arm=limb + _mace().moved(y=-2.6),
        left_arm=limb + join(spike((x, -3.0, 0), (x * 1.5, -3.9, -0.3), 0.34) for x in (-0.4, 0, 0.4)),
        leg=body.leg(GUNMETAL),
    )
    gait = Gait(5.6, step=28, bounce=0.24, stoop=8, left_reach=35, right_reach=42, arm_swing=20, arm_spread=16)
    return body, gait, mesh


def _jaw(colour):
    """An underbite with tusks, for a unit skull."""
    chin = box(0.92, 0.3, 0.6, colour, taper=1.08).painted(MAROON, "top").moved(0, -0.08, 0.42)
    tusks = spike((0.36, 0.2, 0.62), (0.44, 0.6, 0.68), 0.17) + spike((0.12, 0.2, 0.66), (0.12, 0.36, 0.66), 0.13)
    return chin + tusks.paired() + on_face(panel(0.66, 0.14, MAROON).moved(y=0.28))


def _pauldron():
    plate = lathe([(1.0, -0.3), (1.0, -0.1), (0.8, 0.45), (0, 0.75)], [GOLD, GUNMETAL, GUNMETAL], 7)
    spikes = spike((0, 0.6, 0), (0, 1.6, 0), 0.42) + spike((0, 0.3, 0.55), (0, 1.0, 1.1), 0.32).around(3)
    return (plate + spikes).turned(x=35, z=-32).moved(0.15, 0.1)


def _cape():
    cloth = Mesh()
    for strip, length in enumerate((3.3, 3.9, 3.5, 4.0, 3.4)):
        left, right = strip / 5 - 0.5, strip / 5 - 0.3
        hem = [(right * 3.8, 0.6 - length), ((left + right) * 1.9, -length), (left * 3.8, 0.6 - length)]
        cloth += decal([(left * 2.8, 0), (right * 2.8, 0), *hem], RED)
    return cloth.two_sided().shaded(0.5, towards=MAROON).turned(x=12).moved(0, 2.7, -0.85)


def _mace():
    spikes = spike((0, 0, 0.6), (0, 0, 1.35), 0.4, SILVER).around(6) + spike((0, 0.6, 0), (0, 1.35, 0), 0.4, SILVER)
    upright = beam((0, -0.9, 0), (0, 2.2, 0), 0.32, LEATHER) + (sphere(0.85, GUNMETAL, 6) + spikes).moved(y=2.5)
    return upright.turned(x=90)
