"""Curves as lists of points."""

import math
import random
from collections import defaultdict

from .svg import trace


def lerp(a, b, t):
    return a + (b - a) * t


def between(p, q, t):
    return lerp(p[0], q[0], t), lerp(p[1], q[1], t)


def ramp(value, low, high):
    """0 up to `low`, 1 from `high` on, and smooth in between."""
    t = min(1, max(0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)


def spread(low, high, count):
    """`count` evenly spaced values, both ends included."""
    return [lerp(low, high, i / (count - 1)) for i in range(count)] if count > 1 else [(low + high) / 2]


def pairs(text):
    """Points from a text such as "0,10 40,25"."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def bounds(points):
    """Left, top, right and bottom."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def spline(points, closed=False, step=14):
    """A smooth curve through the points, sampled about every `step` units."""
    ends = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for before, start, end, after in zip(ends, ends[1:], ends[2:], ends[3:]):
        length = math.dist(start, end)
        leave = length / (math.dist(before, start) + length) / 3
        arrive = length / (math.dist(end, after) + length) / 3
        first = [start[i] + (end[i] - before[i]) * leave for i in (0, 1)]
        second = [end[i] - (after[i] - start[i]) * arrive for i in (0, 1)]
        count = max(2, round(length / step))
        for t in (i / count for i in range(count)):
            middle = between(first, second, t)
            a, b = between(between(start, first, t), middle, t), between(middle, between(second, end, t), t)
            curve.append(between(a, b, t))
    return curve if closed else curve + [points[-1]]


def blob(x, y, rx, ry, wobble=0.14):
    """An irregular oval, anticlockwise on the screen like every outline; its place decides its shape."""
    rng = random.Random(int(x * 7 + y * 13))
    count = 8 + int(rx / 70)
    reaches = [(-math.tau * i / count, 1 + rng.uniform(-wobble, wobble)) for i in range(count)]
    return spline([(x + math.cos(a) * rx * r, y + math.sin(a) * ry * r) for a, r in reaches], closed=True)


def puff(x, y, rx, ry, lobes=9, seed=0):
    """Path data for a scalloped oval: foliage, wool, smoke."""
    rng = random.Random(seed)
    angles = [math.tau * (i + rng.uniform(-0.22, 0.22)) / lobes for i in range(lobes)]
    points = [(x + math.cos(a) * rx, y + math.sin(a) * ry) for a in angles]
    d = trace(points[-1:], closed=False)
    for p, q in zip(points[-1:] + points, points):
        r = math.dist(p, q) * 0.58
        d += f"A{r:.1f} {r:.1f} 0 0 1 {q[0]:.1f} {q[1]:.1f}"
    return d + "Z"


def ribbon(points, widths):
    """The outline of a band along a curve, its width changing from widths[0] to widths[1]."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        p, q = points[max(0, i - 1)], points[min(len(points) - 1, i + 1)]
        half = lerp(*widths, i / (len(points) - 1)) / 2 / math.dist(p, q)
        dx, dy = (p[1] - q[1]) * half, (q[0] - p[0]) * half * 0.6
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return left + right[::-1]


def runs(points, keep):
    """The unbroken stretches of a curve whose segments pass the test keep(p, q)."""
    found = []
    for p, q in zip(points, points[1:]):
        if keep(p, q):
            if not found or found[-1][-1] != p:
                found.append([p])
            found[-1].append(q)
    return found


class Region:
    """The inside of an outline, made quick to ask about."""

    _COLUMN = 6

    def __init__(self, outline):
        self._crossings = defaultdict(list)
        for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
            for column in range(math.ceil(min(x0, x1) / self._COLUMN), math.ceil(max(x0, x1) / self._COLUMN)):
                self._crossings[column].append(lerp(y0, y1, (column * self._COLUMN - x0) / (x1 - x0)))

    def __contains__(self, point):
        return sum(y < point[1] for y in self._crossings.get(round(point[0] / self._COLUMN), ())) % 2 == 1
