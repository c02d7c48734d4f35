"""The ten weapons and what they fire. A weapon's origin is its grip and its barrel points along +z."""

from kit import box, join, lathe, panel, prism, write_model
from kit.palette import (
    BLUE,
    CYAN,
    GOLD,
    GREEN,
    GUNMETAL,
    INK,
    LEATHER,
    NAVY,
    OLIVE,
    ORANGE,
    PURPLE,
    RED,
    SILVER,
    STEEL,
    WHITE,
    WOOD,
    YELLOW,
    darker,
    lighter,
    mix,
)

from .parts import block, spot

# Plain gunmetal would vanish against the asphalt.
IRON = mix(GUNMETAL, STEEL, 0.45)

# Height of a barrel's axis over the grip. The muzzles in templates/soldier.json sit on it.
BORE = 0.3
LAUNCHER_BORE = 0.5


def build(directory):
    weapons = {
        "one_hand_gun": _pistol,
        "two_hand_gun": _revolver,
        "rifle": _rifle,
        "burst_rifle": _burst_rifle,
        "three_shot_gun": _pump_shotgun,
        "six_shot_gun": _drum_shotgun,
        "launcher": _rocket_tube,
        "speed_launcher": _rocket_box,
        "flame_thrower": _flame_thrower,
        "power_flame_thrower": _twin_flame_thrower,
    }
    for name, weapon in weapons.items():
        write_model(directory / "weapons" / f"{name}.glb", weapon())
    write_model(directory / "shots" / "bullet.glb", _bullet())
    write_model(directory / "shots" / "shell.glb", _shell())


def _tube(profile, colour, y=BORE, sides=8):
    """Spins (radius, z) points round a line parallel to the barrel."""
    return lathe(profile, colour, sides).turned(x=90).moved(y=y)


def _barrel(start, end, radius, colour, y=BORE):
    return _tube([(radius, start), (radius, end)], colour, y) + spot(0, y, radius * 0.62, INK, 8).moved(z=end + 0.01)


def _body(start, end, width, height, colour, y=BORE):
    return block(width, height, end - start, colour).moved(0, y, (start + end) / 2)


def _grip(colour):
    guard = box(0.08, 0.06, 0.3, IRON).moved(0, -0.04, 0.24) + box(0.08, 0.24, 0.06, IRON).moved(0, -0.04, 0.4)
    return block(0.2, 0.55, 0.26, colour).turned(x=14).moved(y=-0.04) + guard


def _stock(colour):
    return prism([(-0.15, 0.42), (-0.15, 0.18), (-0.68, -0.05), (-0.68, 0.4)], 0.2, colour)


def _sight(z, colour, y=0.44):
    return box(0.07, 0.12, 0.14, colour, taper=(1, 0.5)).moved(0, y, z)


def _pistol():
    slide = _body(-0.22, 0.9, 0.26, 0.28, SILVER) + _body(-0.15, 0.8, 0.22, 0.16, IRON, 0.15)
    grooves = join(panel(0.035, 0.15, STEEL).turned(y=90).moved(0.135, BORE, z) for z in (-0.1, -0.02, 0.06))
    return slide + grooves.paired() + _barrel(0.85, 1.0, 0.09, IRON) + _sight(0.76, RED, 0.42) + _grip(LEATHER)


def _revolver():
    frame = _body(-0.2, 0.45, 0.2, 0.4, GOLD, 0.27) + _body(0.4, 1.05, 0.14, 0.14, darker(GOLD, 0.15), 0.18)
    drum = _tube([(0.21, 0.02), (0.21, 0.36)], SILVER, 0.27, 6)
    sights = _sight(1.02, RED, 0.4) + _sight(-0.2, IRON)
    return frame + drum + _barrel(0.4, 1.15, 0.12, GOLD) + sights + _grip(WHITE)


def _rifle():
    receiver = _body(-0.2, 0.75, 0.28, 0.36, darker(GREEN, 0.15)) + _body(0.7, 1.3, 0.24, 0.28, GREEN)
    clip = prism([(0.45, 0.2), (0.72, 0.2), (0.76, -0.15), (0.48, -0.22)], 0.16, IRON)
    clip += prism([(0.48, -0.22), (0.76, -0.15), (0.93, -0.42), (0.68, -0.56)], 0.16, IRON)
    barrel = _barrel(1.25, 1.7, 0.07, SILVER) + _barrel(1.62, 1.85, 0.11, IRON)
    sights = _body(0, 0.55, 0.1, 0.12, IRON, 0.52) + _sight(1.2, IRON)
    return receiver + clip + barrel + sights + _stock(GREEN) + _grip(IRON)


def _burst_rifle():
    shell = _body(-0.25, 0.95, 0.32, 0.4, SILVER)
    shell += prism([(0.9, 0.46), (1.6, 0.4), (1.5, 0.18), (0.9, 0.1)], 0.26, WHITE)
    light = box(0.34, 0.1, 1.15, mix(CYAN, BLUE, 0.4)).moved(0, 0.26, 0.7).glowing()
    scope = _tube([(0.12, 0.02), (0.09, 0.2), (0.09, 0.5), (0.15, 0.75)], NAVY, 0.62)
    lens = spot(0, 0.62, 0.11, CYAN, 8).moved(z=0.76).glowing()
    clip = block(0.18, 0.5, 0.28, CYAN).turned(x=-10).moved(0, -0.08, 0.66)
    barrel = _barrel(1.5, 1.95, 0.08, NAVY) + _tube([(0.13, 1.72), (0.13, 1.84)], CYAN).glowing()
    return shell + light + scope + lens + clip + barrel + _stock(SILVER) + _grip(IRON)


def _pump_shotgun():
    barrels = _barrel(0.4, 1.7, 0.11, SILVER).moved(x=0.1).paired()
    pump = _body(0.62, 1.3, 0.38, 0.24, WOOD, 0.13)
    return _body(-0.2, 0.5, 0.36, 0.36, STEEL) + barrels + pump + _sight(1.58, GOLD, 0.34) + _stock(WOOD) + _grip(WOOD)


def _drum_shotgun():
    barrels = join(_barrel(0, 0.85, 0.115, SILVER).turned(y=5 * side).moved(0.17 * side, 0, 0.9) for side in (-1, 0, 1))
    housing = _body(-0.2, 0.9, 0.38, 0.42, PURPLE) + _body(0.85, 1.3, 0.7, 0.36, lighter(PURPLE, 0.15))
    drum = lathe([(0.14, -0.24), (0.36, -0.17), (0.36, 0.17), (0.14, 0.24)], GOLD, 10).turned(z=90).moved(0, -0.1, 0.68)
    return barrels + housing + drum + _body(0, 0.8, 0.12, 0.1, GOLD, 0.54) + _stock(PURPLE) + _grip(IRON)


def _rocket_tube():
    paint = mix(OLIVE, GREEN, 0.25)
    profile = [(0.36, -1.0), (0.25, -0.68), (0.25, 0.62), (0.25, 0.8), (0.25, 1.0), (0.32, 1.02), (0.32, 1.2)]
    tube = _tube(profile, [IRON, paint, YELLOW, paint, IRON, IRON], LAUNCHER_BORE)
    warhead = _tube([(0.18, 1.2), (0.32, 1.42), (0.29, 1.54), (0, 1.95)], [RED, WHITE, RED], LAUNCHER_BORE)
    return tube + warhead + _body(0.15, 0.5, 0.14, 0.22, IRON, 0.82) + _grip(IRON)


def _rocket_box():
    pod = _body(-0.65, 1.15, 0.72, 0.72, ORANGE, LAUNCHER_BORE + 0.05)
    bands = join(_body(z, z + 0.2, 0.8, 0.8, IRON, LAUNCHER_BORE + 0.05) for z in (-0.72, 1.0))
    stripe = _body(0.55, 0.75, 0.75, 0.75, WHITE, LAUNCHER_BORE + 0.05)
    rocket = [(0.15, 1.2), (0.15, 1.36), (0, 1.68)]
    rockets = join(_tube(rocket, [WHITE, RED], LAUNCHER_BORE + y).moved(x=0.18).paired() for y in (-0.13, 0.23))
    return pod + bands + stripe + rockets + _body(-0.2, 0.3, 0.14, 0.16, YELLOW, 0.96) + _grip(IRON)


def _tank(start, end, radius, colour, y):
    profile = [(radius * 0.5, start), (radius, start + 0.14), (radius, end - 0.14), (radius * 0.5, end)]
    return _tube(profile, colour, y)


def _nozzle(radius, colour, pilot):
    cowl = _tube([(0.14, 1.15), (radius, 1.3), (radius, 1.55), (radius * 0.75, 1.7)], colour)
    return cowl + _tube([(radius * 0.45, 1.7), (0, 1.95)], pilot, sides=5).glowing()


def _flame_thrower():
    tank = _tank(-0.35, 0.75, 0.29, RED, 0.66) + _tube([(0.3, 0.1), (0.3, 0.3)], YELLOW, 0.66)
    pipe = _barrel(0.7, 1.3, 0.1, SILVER) + _tank(0.5, 1.1, 0.16, RED, 0.02)
    return _body(-0.3, 0.8, 0.3, 0.32, IRON) + tank + pipe + _nozzle(0.22, STEEL, ORANGE) + _grip(IRON)


def _twin_flame_thrower():
    tank = _tank(-0.4, 0.75, 0.22, CYAN, 0.62).glowing()
    tank += join(_tube([(0.25, z), (0.25, z + 0.14)], GOLD, 0.62) for z in (-0.26, 0.48))
    fins = join(_tube([(0.22, z), (0.22, z + 0.07)], GOLD) for z in (0.92, 1.07))
    housing = _body(-0.35, 0.9, 0.46, 0.42, mix(NAVY, BLUE, 0.45)) + _barrel(0.8, 1.3, 0.14, NAVY)
    return housing + tank.moved(x=0.24).paired() + fins + _nozzle(0.32, GOLD, CYAN) + _grip(IRON)


def _bullet():
    """A tracer, flying along +y."""
    return lathe([(0, -1.1), (0.11, -0.2), (0.17, 0.25), (0, 0.55)], [ORANGE, YELLOW, WHITE], 4).glowing()


def _shell():
    """A rocket with its exhaust, flying along -x."""
    hull = lathe([(0.16, -0.5), (0.28, -0.1), (0.28, 0.25), (0, 0.8)], [WHITE, WHITE, RED], 6)
    fins = prism([(0.15, -0.05), (0.5, -0.45), (0.5, -0.65), (0.1, -0.5)], 0.06, RED).around(4)
    exhaust = lathe([(0, -2.0), (0.3, -0.85), (0.14, -0.5)], [ORANGE, YELLOW], 5).glowing()
    return (hull + fins + exhaust).turned(z=90)
