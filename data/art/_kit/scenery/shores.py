"""Ways for land to end. Each draws the face below an outline, given the height of that face at every point."""

import math
import random
from dataclasses import dataclass

from .architecture import masonry
from .colour import mix, shade, tint
from .curves import moved, runs
from .svg import at, gradient, line, path, prop, trace


def _fronts(outline):
    """The stretches of an outline that face the viewer."""
    return runs(outline + outline[:1], lambda p, q: q[0] > p[0])


def _face(top, height):
    return trace(top + [(x, y + height(x, y)) for x, y in reversed(top)])


def _stations(outline, gaps):
    """Points along the visible part of an outline at uneven distances, from the back to the front."""
    rng = random.Random(len(outline))
    found, due = [], 0
    for p, q in zip(outline, outline[1:]):
        due -= math.dist(p, q)
        if due <= 0:
            if q[0] - p[0] > -0.15 * math.dist(p, q):
                found.append((*p, rng.random()))
            due += rng.uniform(*gaps)
    return sorted(found, key=lambda station: station[1] + station[2] * 14)


@dataclass
class Bank:
    """A plain edge of earth, mud or sand, with a line of strata."""

    colour: str
    height: float = 20

    def draw(self, outline, height):
        result = ""
        for top in _fronts(outline):
            seam = [(x, y + height(x, y) * 0.62) for x, y in top]
            result += path(_face(top, height), self.colour)
            result += path(_face(seam, lambda x, y: height(x, y) * 0.38), shade(self.colour, 0.16))
            result += line(trace(seam, False), tint(self.colour), 3, 0.6, "40 26 12 30")
        return result


@dataclass
class Wall(Bank):
    """A quay or retaining wall of dressed stone."""

    def draw(self, outline, height):
        result = ""
        for top in _fronts(outline):
            tide = [(x, y + height(x, y) * 0.75) for x, y in top]
            result += path(_face(top, height), self.colour) + path(_face(top, height), masonry("stone"))
            result += path(_face(tide, lambda x, y: height(x, y) * 0.25), "#2C4850", 0.3)
            result += line(trace(moved(top, 0, 12), False), "#2E2A52", 12, 0.2)
        return result


@prop(55, 100)
def _crag(colour, kind):
    lit, dark = tint(colour, 0.28), shade(colour, 0.32)
    ledge = (52, 34, 66)[kind]
    return (path("M-30-8Q-52-6-53 24L-56 62Q-56 90-40 96Q0 108 42 96Q56 86 54 56L51 24Q48-6 26-8Z", dark)
            + path(f"M-30-8Q-52-6-53 24L-56 62Q-56 90-40 96L-4 102L{14 + kind * 5} 68L10-8Z", colour)
            + path(f"M-30-8Q-52-6-53 24L-54 {ledge}L-22 {ledge + 10}L{12 + kind * 3} {ledge + 2}L10-8Z", lit)
            + path(f"M-42 {80 - kind * 3}l30 6l-28 0ZM22 {ledge + 14}l30-8l-26 13Z", shade(colour, 0.55), 0.45))


@dataclass
class Crags(Bank):
    """Rounded buttresses of rock."""

    def draw(self, outline, height):
        result = "".join(path(_face(top, height), shade(self.colour, 0.5)) for top in _fronts(outline))
        for x, y, luck in _stations(outline, (42, 76)):
            width = 0.62 + luck * 0.4
            tall = height(x, y) / 100 * (0.92 + luck * 7 % 1 * 0.22)
            result += at(x, y, _crag(self.colour, int(luck * 30) % 3), width, squash=tall / width)
        return result


@dataclass
class Columns(Bank):
    """Six-sided pillars of basalt or ice, with broken stumps at their feet."""

    def draw(self, outline, height):
        result = "".join(path(_face(top, height), shade(self.colour, 0.5)) for top in _fronts(outline))
        for x, y, luck in _stations(outline, (20, 32)):
            h = height(x, y)
            result += at(x, y, self._pillar(h, luck))
            if luck > 0.5:
                drop = h * (luck * 9 % 1 * 0.5 + 0.35)
                result += at(x + 8, y + drop + 10, self._pillar(h - drop, 1 - luck))
        return result

    def _pillar(self, h, luck):
        colour = mix(shade(self.colour, 0.12), tint(self.colour, 0.12), luck)
        return (path(f"M-19 0V{h:.0f}l9 7h20l9-7V0Z", gradient(colour, shade(colour, 0.22)))
                + path(f"M-19 0V{h:.0f}l9 7V0Z", "#FFF8E8", 0.18) + path(f"M10 0V{h + 7:.0f}l9-7V0Z", "#1C1C40", 0.3)
                + path("M-19 0l9 7h20l9-7l-9-6h-20Z", tint(colour, 0.32)))
