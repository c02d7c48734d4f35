"""What all zombies share: the skeleton, and plain body parts that each kind dresses up.

Every part is modelled about its own joint. Limbs are the right-hand ones; arms hang down and legs stand straight.
"""

from dataclasses import dataclass

from kit import Skeleton, box, decal, join, palette, stack

from .parts import DECAL_GAP, spot


@dataclass(frozen=True)
class Body:
    """A zombie's proportions and skin."""

    skin: tuple
    leg_length: float = 0.8
    leg_width: float = 0.36
    waist: float = 0.85
    shoulders: float = 1.0
    torso_height: float = 0.9
    torso_depth: float = 0.6
    arm_length: float = 1.05
    arm_width: float = 0.3
    head_size: float = 1.0

    def skeleton(self):
        neck = self.leg_length + self.torso_height
        shoulder_x, shoulder_y = (self.shoulders + self.arm_width) * 0.45, neck - self.arm_width * 0.65
        hip_x = max(self.waist * 0.28, self.leg_width * 0.6)
        return Skeleton(
            Root=(None, (0, 0, 0)),
            Torso=("Root", (0, self.leg_length, 0)),
            Head=("Torso", (0, neck - 0.05, self.torso_depth * 0.2)),
            LeftArm=("Torso", (-shoulder_x, shoulder_y, 0)),
            RightArm=("Torso", (shoulder_x, shoulder_y, 0)),
            LeftLeg=("Root", (-hip_x, self.leg_length, 0)),
            RightLeg=("Root", (hip_x, self.leg_length, 0)),
        )

    def assemble(self, head, torso, arm, leg, left_arm=None):
        """`head` is one unit in size. The left limbs mirror the right ones, unless `left_arm` replaces its model."""
        return self.skeleton().dressed(
            Head=head.scaled(self.head_size),
            Torso=torso,
            RightArm=arm,
            LeftArm=(left_arm or arm).mirrored(),
            RightLeg=leg,
            LeftLeg=leg.mirrored(),
        )

    def skull(self):
        levels = [(0, 0.9, 1), (0.8, 1.08, 1), (1, 0.8, 0.76)]
        return stack(levels, self.skin, corner=0.14).shaded(0.18)

    def torso(self, colour):
        depth, height = self.torso_depth, self.torso_height
        levels = [
            (-0.08, self.waist, depth),
            (height * 0.8, self.shoulders, depth),
            (height, self.shoulders * 0.75, depth * 0.7),
        ]
        return stack(levels, colour).shaded(0.25)

    def on_chest(self, details):
        return details.moved(z=self.torso_depth / 2 + DECAL_GAP)

    def on_back(self, details):
        return self.on_chest(details).turned(y=180)

    def rags(self, colour):
        """A torn hem, for the front or the back of a shirt."""
        edge = self.waist / 2
        tears = [(-edge, -edge * 0.2, 0.3), (-edge * 0.3, edge * 0.3, 0.16), (edge * 0.2, edge, 0.38)]
        return join(
            decal([(left, -0.08), (right, -0.08), ((left + right) / 2, top)], colour) for left, right, top in tears
        )

    def arm(self, sleeve=None, hand=1.3):
        """`hand` is the hand's width in arm widths."""
        width, length = self.arm_width, self.arm_length
        wrist = width * hand - length
        levels = [
            (-length, width * hand * 0.9, width * 0.6),
            (wrist, width * hand, width * hand * 0.85),
            (wrist + width * 0.4, width * 0.85, width * 0.85),
            (width * 0.5, width, width),
        ]
        limb = stack(levels, [palette.lighter(self.skin, 0.15), self.skin, self.skin])
        if sleeve:
            limb += box(width * 1.35, length * 0.48, width * 1.35, sleeve).moved(y=width * 0.55 - length * 0.48)
        return limb

    def leg(self, trousers, shoe=None):
        width = self.leg_width
        thigh = box(width * 0.85, self.leg_length, width * 0.85, trousers, taper=1.3).without("top", "bottom")
        foot = box(width * 1.1, width * 0.6, width * 1.7, shoe or self.skin, taper=0.8).moved(z=width * 0.3)
        return (thigh.shaded(0.3) + foot).moved(y=-self.leg_length)


def on_face(*layers):
    """Paints each layer over the one before, on the front of a unit skull."""
    return join(layer.moved(z=0.5 + DECAL_GAP * (index + 1)) for index, layer in enumerate(layers))


def staring_eyes():
    """One wide and one squinting."""
    whites = spot(-0.19, 0.56, 0.21, palette.WHITE) + spot(0.22, 0.54, 0.15, palette.WHITE)
    pupils = spot(-0.16, 0.54, 0.08, palette.INK, 4) + spot(0.2, 0.55, 0.06, palette.INK, 4)
    return on_face(whites.glowing(), pupils)


def angry_eyes(colour):
    socket = decal([(0.02, 0.4), (0.35, 0.42), (0.39, 0.78), (0.02, 0.58)], palette.INK)
    eye = decal([(0.08, 0.45), (0.31, 0.47), (0.33, 0.68), (0.08, 0.55)], colour)
    return on_face(socket.paired(), eye.paired().glowing())


def mouth(teeth, width=0.56):
    edge, step = width / 2, width / teeth
    gape = decal([(-edge * 0.8, 0.05), (edge * 0.8, 0.08), (edge, 0.31), (-edge, 0.31)], palette.MAROON)
    tooth = decal([(0, 0.31), (step, 0.31), (step / 2, 0.16)], palette.CREAM)
    return on_face(gape, join(tooth.moved(x=step * index - edge) for index in range(teeth)))
