"""Vectors as (x, y, z) tuples and rotations as (x, y, z, w) quaternions."""

import math

ORIGIN = (0.0, 0.0, 0.0)
UP = (0.0, 1.0, 0.0)
NO_ROTATION = (0.0, 0.0, 0.0, 1.0)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def subtract(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(vector, factor):
    return (vector[0] * factor, vector[1] * factor, vector[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalised(vector):
    length = math.hypot(*vector)
    return tuple(part / length for part in vector)


def lerp(a, b, amount):
    """Blends two tuples of any length."""
    return tuple(start + (end - start) * amount for start, end in zip(a, b))


def clamp01(value):
    return min(max(value, 0.0), 1.0)


def compose(outer, inner):
    """The rotation that applies `inner` first and `outer` second."""
    axis = add(add(scale(inner, outer[3]), scale(outer, inner[3])), cross(outer, inner))
    return (*axis, outer[3] * inner[3] - dot(outer, inner))


def inverse(rotation):
    return (*scale(rotation, -1), rotation[3])


def about(axis, degrees):
    half = math.radians(degrees) / 2
    return (*scale(axis, math.sin(half)), math.cos(half))


def euler(x=0.0, y=0.0, z=0.0):
    """About z, then x, then y, as in scene files: +x tips the top forward, +y turns right, +z tips the top left."""
    return compose(about(UP, y), compose(about((1, 0, 0), x), about((0, 0, 1), z)))


def between(start, end):
    """The shortest rotation that takes one direction to another."""
    start, end = normalised(start), normalised(end)
    cosine = dot(start, end)
    if cosine < -0.99999:
        return about(normalised(cross(start, (0, 0, 1) if abs(start[2]) < 0.9 else UP)), 180)
    return normalised((*cross(start, end), 1 + cosine))


def rotate(rotation, vector):
    twice = scale(cross(rotation, vector), 2)
    return add(add(vector, scale(twice, rotation[3])), cross(rotation, twice))
