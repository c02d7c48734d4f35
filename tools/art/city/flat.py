"""Convex outlines on the ground: lists of (x, z) points that run clockwise as seen from above."""

import math

# Outlines that share no more than an edge do not overlap.
TOLERANCE = 1e-4


def rectangle(left, near, right, far):
    return [(right, far), (right, near), (left, near), (left, far)]


def grown(area, margin):
    """Areas are (left, near, right, far)."""
    left, near, right, far = area
    return (left - margin, near - margin, right + margin, far + margin)


def polar(x, z, distance, degrees):
    """The point at a distance from (x, z), on a heading measured from +z towards +x."""
    return (x + distance * math.sin(math.radians(degrees)), z + distance * math.cos(math.radians(degrees)))


def circle(x, z, radius, sides=12, turn=0):
    return [polar(x, z, radius, turn + 360 * (index + 0.5) / sides) for index in range(sides)]


def stroke(start, end, width, overhang=0.0):
    """A straight line, which runs on past both ends by `overhang`."""
    length = math.dist(start, end)
    heading = math.degrees(math.atan2(end[0] - start[0], end[1] - start[1]))
    return placed(rectangle(-width / 2, -overhang, width / 2, length + overhang), *start, heading)


def placed(outline, x, z, heading=0.0, size=1.0):
    sine, cosine = size * math.sin(math.radians(heading)), size * math.cos(math.radians(heading))
    return [(x + px * cosine + pz * sine, z - px * sine + pz * cosine) for px, pz in outline]


def bounds(outline):
    xs, zs = zip(*outline)
    return (min(xs), min(zs), max(xs), max(zs))


def surface(outline):
    return sum(b[0] * a[1] - a[0] * b[1] for a, b in _edges(outline)) / 2


def hull(points):
    """The smallest outline round the points."""

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and _depth(chain[-2], chain[-1], point) < TOLERANCE:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(ordered[::-1])


def contains(outer, inner):
    return all(_depth(a, b, point) > -TOLERANCE for a, b in _edges(outer) for point in inner)


def overlap(first, second):
    return not _has_parting_edge(first, second) and not _has_parting_edge(second, first)


def intersection(outline, window):
    """Empty where the two do not overlap."""
    for a, b in _edges(window):
        depths = [_depth(a, b, point) for point in outline]
        if max(depths) < TOLERANCE:
            return []
        if min(depths) < -TOLERANCE:
            outline = list(_inner_part(outline, depths))
    return outline


def _inner_part(outline, depths):
    for (start, start_depth), (end, end_depth) in _edges(list(zip(outline, depths))):
        if start_depth >= 0:
            yield start
        if start_depth * end_depth < 0:
            share = start_depth / (start_depth - end_depth)
            yield (start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share)


def _has_parting_edge(outline, other):
    return any(all(_depth(a, b, point) < TOLERANCE for point in other) for a, b in _edges(outline))


def _edges(outline):
    return zip(outline, outline[1:] + outline[:1])


def _depth(a, b, point):
    """Positive on the inner side of the edge from a to b."""
    return (b[1] - a[1]) * (point[0] - a[0]) - (b[0] - a[0]) * (point[1] - a[1])
