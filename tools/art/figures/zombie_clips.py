"""How zombies rise, walk and die."""

from dataclasses import dataclass
from functools import partial

from kit import Clip, Pose

from .motion import arc, ease, ramp, topple, wave

# The battle plays the walk at this share of a zombie's speed, so a clip's length alone fixes its stride.
PLAYBACK_PER_SPEED = 0.1

# A corpse is removed after two seconds; it has sunk out of sight by then.
DEATH_SECONDS = 2.0
DEATH_STEPS = 48
SINK_START, SINK_END = 1.15, 1.9
GRAVE_MARGIN = 0.15


@dataclass(frozen=True)
class Gait:
    """A way of walking. Angles are in degrees."""

    stride: float = 2.8  # ground covered by two steps
    step: float = 36  # how far the legs swing
    bounce: float = 0.1
    stoop: float = 10
    sway: float = 7
    left_reach: float = 88  # 0 lets the arm hang, 90 holds it straight out
    right_reach: float = 98
    arm_swing: float = 9
    arm_spread: float = 4


def clips(body, gait, mesh):
    walk = Clip("Walk", gait.stride * PLAYBACK_PER_SPEED, partial(_walk, gait))
    falls = (_blown_back, _fall_on_face, _spin_down, _lose_head)
    deaths = (_death(f"Dead_{number}", fall, body, gait, mesh) for number, fall in enumerate(falls, 1))
    return [walk, *deaths, _buried(body, mesh)]


def _buried(body, mesh):
    """One pose, clawing upwards just under the street. A new zombie blends from it into its walk."""

    def reach_up(pose):
        pose.turn("LeftArm", x=-160)
        pose.turn("RightArm", x=-140)

    standing = Pose(body.skeleton())
    reach_up(standing)
    depth = standing.height_of(mesh) + GRAVE_MARGIN

    def animate(pose, _progress):
        reach_up(pose)
        pose.shift("Root", y=-depth)

    return Clip("Buried", 1, animate, steps=1)


def _walk(gait, pose, progress):
    swing = wave(progress)
    pose.shift("Root", y=gait.bounce * abs(wave(progress, 0.25)))
    pose.turn("LeftLeg", x=gait.step * swing)
    pose.turn("RightLeg", x=-gait.step * swing)
    pose.turn("Torso", y=gait.sway * swing, z=gait.sway * wave(progress, 0.25))
    pose.turn("Head", x=4 * wave(2 * progress), z=gait.sway * wave(progress, 0.6))
    _hold_posture(gait, pose, 1)
    pose.turn("LeftArm", x=-gait.arm_swing * swing)
    pose.turn("RightArm", x=gait.arm_swing * swing)


def _hold_posture(gait, pose, amount):
    """The chin is raised so that the face shows to the camera above."""
    pose.turn("Torso", x=gait.stoop * amount)
    pose.turn("Head", x=-(gait.stoop + 16) * amount)
    pose.turn("LeftArm", x=-(gait.left_reach + gait.stoop) * amount, z=-gait.arm_spread * amount)
    pose.turn("RightArm", x=-(gait.right_reach + gait.stoop) * amount, z=gait.arm_spread * amount)


def _death(name, fall, body, gait, mesh):
    def collapse(pose, time):
        _hold_posture(gait, pose, 1 - ease(time, 0, 0.45))
        fall(body, pose, time)
        pose.shift("Root", y=0.4 * max(body.torso_depth, body.head_size) * ease(time, 0.1, 0.5))

    lying = Pose(body.skeleton())
    collapse(lying, DEATH_SECONDS)
    depth = lying.height_of(mesh) + GRAVE_MARGIN

    def animate(pose, progress):
        time = progress * DEATH_SECONDS
        collapse(pose, time)
        pose.shift("Root", y=-depth * ramp(time, SINK_START, SINK_END) ** 1.5)

    return Clip(name, DEATH_SECONDS, animate, DEATH_STEPS)


def _sprawl(pose, amount, arms, legs):
    for side, outward in (("Left", -1), ("Right", 1)):
        pose.turn(f"{side}Arm", z=outward * arms * amount)
        pose.turn(f"{side}Leg", z=outward * legs * amount)


def _blown_back(body, pose, time):
    flight = ramp(time, 0, 0.45)
    pose.shift("Root", y=1.1 * arc(time, 0, 0.45) + 0.2 * arc(time, 0.45, 0.65), z=-1.2 * flight)
    pose.turn("Root", x=-90 * flight)
    pose.turn("LeftLeg", x=-60 * arc(time, 0.1, 0.8))
    pose.turn("RightLeg", x=-40 * arc(time, 0.1, 0.9))
    _sprawl(pose, flight, arms=100, legs=20)


def _fall_on_face(body, pose, time):
    fall = topple(time, 0.1, 0.55)
    pose.shift("Root", z=-body.leg_length * ease(time, 0, 0.5))
    pose.turn("Root", x=90 * fall - 22 * arc(time, 0, 0.3))
    pose.turn("Head", y=50 * fall)
    pose.turn("RightLeg", x=70 * arc(time, 0.45, 1.0))
    _sprawl(pose, fall, arms=140, legs=10)


def _spin_down(body, pose, time):
    spin = 1 - (1 - ramp(time, 0, 0.65)) ** 2
    pose.shift("Root", y=0.6 * arc(time, 0, 0.45), z=-0.5 * spin)
    pose.turn("Root", x=-90 * topple(time, 0.15, 0.6), y=410 * spin)
    _sprawl(pose, ease(time, 0, 0.25), arms=80, legs=25)


def _lose_head(body, pose, time):
    fall = topple(time, 0.2, 0.65)
    pose.turn("Root", x=-90 * fall, y=-35 * fall)
    _sprawl(pose, ease(time, 0, 0.3), arms=55, legs=14)

    # Once the body lies on its back, the torso's y points along the ground.
    flight = ramp(time, 0, 0.7)
    pose.shift("Head", x=0.7 * flight, y=1.3 * arc(time, 0, 0.7) + 0.8 * flight, z=0.5 * arc(time, 0.65, 0.95))
    pose.turn("Head", y=360 * flight, z=-50 * flight)
