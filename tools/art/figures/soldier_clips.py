"""How the soldier holds each kind of weapon, runs, poses in the lobby and dies."""

from functools import partial
from typing import NamedTuple

from kit import Clip
from kit.geometry import add, euler, rotate

from .motion import arc, ease, ramp, topple, wave

IDLE_SECONDS = 1.6
RUN_SECONDS = 0.5
LOBBY_SECONDS = 4.8
DEATH_SECONDS = 1.4
LONG_CLIP_STEPS = 48

SIDES = (("Left", -1), ("Right", 1))


class Hold(NamedTuple):
    """Where the hands are. Flames follow the muzzle, so in battle the weapon always points straight ahead."""

    grip: tuple  # the right hand, in the model
    support: tuple = None  # the left hand, in the weapon's axes; None leaves it free
    twist: float = 0  # of the shoulders, in degrees
    aim: tuple = (0, 0, 0)  # of the weapon, as Euler angles
    paired: bool = False  # the left hand mirrors the right one


# Weapons are held out to the side, where the helmet does not hide them from the camera.
BATTLE_HOLDS = {
    "PISTOL": Hold((0.68, 1.4, 0.9), twist=-14),
    "DUAL": Hold((0.72, 1.36, 0.8), paired=True),
    "RIFLE": Hold((0.66, 1.2, 0.36), (-0.16, 0.05, 0.36), twist=46),
    "SHOTGUN": Hold((0.66, 1.08, 0.32), (-0.2, 0.08, 0.38), twist=46),
    "LAUNCHER": Hold((0.86, 1.22, 0.3), (-0.5, 0.1, 0.3), twist=30),
    "FLAME": Hold((0.7, 0.95, 0.26), (-0.25, 0.3, 0.38), twist=42),
}

LOBBY_HOLDS = {
    "LOBBY_RIFLE": Hold((0.36, 0.9, 0.52), (0, 0.02, 0.68), twist=6, aim=(-16, -78, 0)),
    "LOBBY_SHOTGUN": Hold((0.98, 1.25, 0.35), twist=-6, aim=(-72, 80, 0)),
    "LOBBY_DUAL": Hold((0.92, 1.35, 0.42), aim=(-58, 62, 0), paired=True),
    "LOBBY_LAUNCHER": Hold((0.95, 1.2, 0.3), twist=-4, aim=(-38, 38, 0)),
}


def clips():
    deaths = (_blown_back, _fall_on_face, _spin_down, _sit_down, _kneel_and_keel_over)
    return [
        *(Clip(f"{key}_IDLE", IDLE_SECONDS, partial(_idle, hold)) for key, hold in BATTLE_HOLDS.items()),
        *(Clip(f"{key}_WALK", RUN_SECONDS, partial(_run, hold)) for key, hold in BATTLE_HOLDS.items()),
        *(
            Clip(name, LOBBY_SECONDS, partial(_wait, hold, place * 0.3), LONG_CLIP_STEPS)
            for place, (name, hold) in enumerate(LOBBY_HOLDS.items())
        ),
        *(
            Clip(f"DIE_{number}", DEATH_SECONDS, partial(_die, death), LONG_CLIP_STEPS)
            for number, death in enumerate(deaths, 1)
        ),
    ]


def _idle(hold, pose, progress):
    crouch = 0.5 + 0.5 * wave(progress)
    drop = -0.015 - 0.035 * crouch
    pose.shift("Root", y=drop)
    for side, outward in SIDES:
        pose.turn(f"{side}Leg", x=-8 - 10 * crouch, y=12 * outward, z=8 * outward)
        pose.turn(f"{side}Shin", x=12 + 14 * crouch, z=-8 * outward)
    _take_hold(hold, pose, drop, free_swing=0)
    pose.orient("Head", euler(x=2 * wave(progress, -0.15) - 3))


def _run(hold, pose, progress):
    bounce = 0.16 * abs(wave(progress)) - 0.04
    pose.shift("Root", y=bounce)
    for side, phase in (("Left", 0), ("Right", 0.5)):
        pose.turn(f"{side}Leg", x=-12 - 52 * wave(progress, phase))
        pose.turn(f"{side}Shin", x=42 + 38 * wave(progress, phase + 0.35))
    pose.turn("Torso", x=8, y=-5 * wave(progress), z=3 * wave(progress, 0.25))
    _take_hold(hold, pose, bounce * 0.6, free_swing=-wave(progress))
    pose.orient("Head", euler(x=3 * wave(2 * progress), z=3 * wave(progress)))


def _wait(hold, phase, pose, progress):
    """Idles and glances about; `phase` keeps neighbours out of step."""
    moment = (progress + phase) % 1
    _idle(hold, pose, 3 * moment)
    glance = ease(moment, 0.35, 0.42) - 2 * ease(moment, 0.55, 0.65) + ease(moment, 0.78, 0.85)
    pose.turn("Head", x=-4, y=20 * glance, z=3 * glance)


def _take_hold(hold, pose, lift, free_swing):
    pose.turn("Torso", y=hold.twist)
    grip, aim = add(hold.grip, (0, lift, 0)), euler(*hold.aim)
    _place_hand(pose, "Right", grip, aim)
    if hold.paired:
        _place_hand(pose, "Left", (-grip[0], *grip[1:]), euler(hold.aim[0], -hold.aim[1]))
    elif hold.support:
        _place_hand(pose, "Left", add(grip, rotate(aim, hold.support)), aim)
    else:
        _place_hand(pose, "Left", (-0.7, 0.88 + lift + 0.15 * free_swing, 0.12 + 0.45 * free_swing), euler())


def _place_hand(pose, side, position, rotation):
    pose.reach(f"{side}Hand", position, elbow_towards=(dict(SIDES)[side], -0.8, -0.5))
    pose.orient(f"{side}Hand", rotation)


def _die(death, pose, progress):
    time = progress * DEATH_SECONDS
    flung = ease(time, 0, 0.4)
    for side, outward in SIDES:
        pose.turn(f"{side}Arm", x=-80 * (1 - flung), z=outward * 85 * flung)
        pose.turn(f"{side}Hand", x=85, y=outward * 90 * flung)
    death(pose, time)


def _lie_down(pose, amount, x=0.0, y=0.0, z=0.0):
    """The root is at the feet, so a lying body is raised by half its thickness."""
    pose.turn("Root", x * amount, y, z * amount)
    pose.shift("Root", y=0.5 * amount)


def _blown_back(pose, time):
    flight = ramp(time, 0, 0.55)
    _lie_down(pose, flight, x=-86)
    pose.shift("Root", y=1.2 * arc(time, 0, 0.55) + 0.2 * arc(time, 0.55, 0.8), z=-0.6 * flight)
    for side, outward in SIDES:
        pose.turn(f"{side}Leg", x=-65 * arc(time, 0.2, 1.1), z=20 * outward * flight)


def _fall_on_face(pose, time):
    fall = topple(time, 0.25, 0.8)
    _lie_down(pose, fall, x=88)
    pose.turn("Torso", x=-25 * arc(time, 0, 0.5))
    pose.turn("Head", y=55 * fall)
    pose.turn("RightShin", x=95 * arc(time, 0.7, 1.35))


def _spin_down(pose, time):
    _lie_down(pose, topple(time, 0.35, 0.95), x=-86, y=500 * ease(time, 0, 0.95))
    pose.turn("LeftLeg", z=-35 * ease(time, 0, 0.4))


def _sit_down(pose, time):
    seated, slumped = topple(time, 0.1, 0.5), ease(time, 0.6, 1.2)
    pose.shift("Root", y=-0.62 * seated, z=-0.4 * seated)
    pose.turn("Torso", x=-20 * arc(time, 0, 0.7) + 22 * slumped)
    pose.turn("Head", x=28 * slumped, z=16 * slumped)
    for side, outward in SIDES:
        pose.turn(f"{side}Leg", x=-88 * seated, y=25 * outward * seated)
        pose.turn(f"{side}Arm", z=-outward * 38 * slumped)


def _kneel_and_keel_over(pose, time):
    kneeling, fall = ease(time, 0, 0.35), topple(time, 0.6, 1.1)
    _lie_down(pose, fall, z=86)
    pose.shift("Root", y=-0.3 * kneeling * (1 - fall))
    pose.turn("Head", x=-25 * arc(time, 0, 0.8) + 15 * fall)
    for side, outward in SIDES:
        pose.turn(f"{side}Shin", x=88 * kneeling)
        pose.turn(f"{side}Arm", x=-70 * fall, z=-outward * 80 * fall)
