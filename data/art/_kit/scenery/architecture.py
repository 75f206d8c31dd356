"""Walls, roofs and towers in three-quarter view. The origin of each is the middle of its ground plan.

A facade is written as text, one character an opening and storeys from the top down: "bb/dw". See _OPENINGS.
"""

import random
from dataclasses import dataclass
from typing import NamedTuple, Optional

from .colour import (BRASS, CORAL, DEEP_SEA, INK, LAMP, MOSS, PARCHMENT, PLANK, SNOW, STONE, TIMBER, WHITE, mix, shade,
                     tint)
from .curves import between, moved, spread
from .svg import (at, circle, clipped, drawn, ellipse, glow, gradient, line, path, pattern, plump, rect, shadow, soft,
                  trace)

_TILT = 0.22  # Height of a circle on the ground, as a share of its width.
_JOINT = "#2E2A52"


def project(x, height, depth):
    """Where a point of a building lies in the picture."""
    return x + depth * 0.68, x * 0.08 - depth * 0.2 - height


class Box(NamedTuple):
    """The walls that a roof sits on."""

    w: float
    h: float
    d: float
    colour: str
    texture: Optional[str]

    def front(self, drawing):
        """Paints on the front wall, x running from its middle."""
        return '<g transform="matrix(1 .08 0 1 {:.1f} {:.1f})">{}</g>'.format(*project(0, 0, -self.d / 2), drawing)

    def side(self, drawing):
        """Paints on the right wall, x running from its middle."""
        return '<g transform="matrix(.68 -.2 0 1 {:.1f} {:.1f})">{}</g>'.format(*project(self.w / 2, 0, 0), drawing)

    def wall(self, d, lit=True):
        """Walling in the shape of the path."""
        colour = self.colour if lit else shade(self.colour, 0.27)
        return path(d, soft(colour) if lit else colour) + (path(d, masonry(self.texture)) if self.texture else "")


def masonry(kind):
    """A see-through fill that gives any colour a texture."""
    if kind == "planks":
        return pattern(60, 28, line("M0 7H60M0 21H60", _JOINT, 2, 0.2) + rect(0, 8, 60, 12, WHITE, opacity=0.07))
    if kind == "boards":
        return pattern(28, 60, line("M7 0V60M21 0V60", _JOINT, 2, 0.2) + rect(8, 0, 12, 60, WHITE, opacity=0.08))
    if kind == "logs":
        return pattern(40, 16, rect(0, 11, 40, 5, _JOINT, opacity=0.28) + rect(0, 2, 40, 4, WHITE, opacity=0.18))
    if kind == "frame":
        return pattern(116, 60, line("M0 58H116M29 0V60M87 0V60M29 20L12 0M87 20L104 0", "#8A5A3C", 4.5, 0.8))
    if kind == "glass":
        return pattern(22, 30, line("M0 1H22M1 0V30", WHITE, 3) + line("M7 20L16 9", WHITE, 2, 0.5))
    if kind == "brick":
        return pattern(54, 40, rect(3, 3, 16, 6, WHITE, 2, 0.2) + rect(12, 12, 16, 6, _JOINT, 2, 0.14)
                       + rect(34, 22, 16, 6, WHITE, 2, 0.16) + rect(26, 31, 16, 6, _JOINT, 2, 0.14))
    blocks = ((1, 1, 28, WHITE, 0.2), (32, 1, 20, _JOINT, 0.1), (55, 1, 23, WHITE, 0.1), (-12, 18, 26, _JOINT, 0.13),
              (68, 18, 26, _JOINT, 0.13), (17, 18, 23, WHITE, 0.08), (43, 18, 22, WHITE, 0.22))
    return pattern(80, 34, "".join(rect(x, y, w, 14, colour, 5, opacity) for x, y, w, colour, opacity in blocks))


def arch(w, h, fill, opacity=1):
    return path(f"M{-w / 2} 0V{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V0Z", fill, opacity)


def awning(w, colour, drop=22):
    """A striped, scalloped canopy hanging from the origin."""
    count = max(3, round(w / 28)) * 2 - 1
    top, hem = spread(-w / 2, w / 2, count + 1), spread(-w / 2 - 7, w / 2 + 7, count + 1)
    stripes = "".join(path(f"M{a:.1f} 0H{b:.1f}L{e:.1f} {drop}q{(c - e) / 2:.1f} 13 {c - e:.1f} 0Z",
                           WHITE if i % 2 else colour)
                      for i, (a, b, c, e) in enumerate(zip(top, top[1:], hem, hem[1:])))
    return rect(-w / 2, 0, w, drop + 14, _JOINT, opacity=0.18) + stripes


def _door(accent):
    return (arch(34, 52, PARCHMENT) + arch(26, 48, accent) + line("M-4-44V-2M5-44V-2", _JOINT, 1.5, 0.25)
            + circle(8, -22, 2.4, BRASS) + rect(-20, -2, 40, 6, STONE, 2))


def _gate(accent):
    return (arch(62, 68, PARCHMENT) + arch(52, 63, INK) + glow(10, -26, 26) + path("M-26 0V-37Q-24-61 0-63V0Z", accent)
            + line("M-22-36H-4L-22-6H-4", tint(accent, 0.4), 3))


def _shuttered(accent):
    return (rect(-21, -13, 42, 26, accent, 2) + drawn("window") + rect(-15, 14, 30, 7, TIMBER, 2)
            + line("M-12 13H12", MOSS, 7) + line("M-10 11h0M0 10h0M10 11h0", CORAL, 6))


def _arched(_):
    return at(0, 17, arch(24, 38, TIMBER) + at(0, -3, arch(18, 32, LAMP)) + line("M0-34V-3M-9-19H9", TIMBER, 2.2))


def _shop(accent):
    goods = "".join(circle(x, -19, 5, colour) for x, colour in ((-14, CORAL), (0, MOSS), (14, BRASS)))
    return rect(-27, -48, 54, 37, TIMBER, 3) + rect(-23, -46, 46, 31, LAMP) + goods + at(0, -60, awning(56, accent, 16))


def _screen(_):
    return (rect(-20, -17, 40, 34, TIMBER, 2) + rect(-17, -14, 34, 28, LAMP)
            + line("M-9-14V14M0-14V14M9-14V14M-17-6H17M-17 6H17", TIMBER, 1.8))


def clock(r=18):
    face = circle(0, 0, 20, BRASS) + circle(0, 0, 16, WHITE) + line("M0-11V0L7 4", INK, 2.6)
    return at(0, 0, face, r / 20)


# Character: (drawing in the accent colour, whether it stands on the floor).
_OPENINGS = {
    "d": (_door, True),
    "G": (_gate, True),
    "s": (_shop, True),
    "A": (lambda _: arch(36, 54, INK, 0.72) + glow(0, -20, 22, opacity=0.5), True),
    "w": (lambda _: drawn("window"), False),
    "b": (_shuttered, False),
    "a": (_arched, False),
    "p": (_screen, False),
    "o": (lambda _: circle(0, 0, 11, TIMBER) + circle(0, 0, 8, LAMP) + line("M-8 0H8M0-8V8", TIMBER, 1.8), False),
    "i": (lambda _: at(0, 10, arch(11, 22, INK, 0.75)), False),
    "c": (lambda _: clock(), False),
}


def _facade(text, w, h, accent):
    result = ""
    storeys = text.split("/")[::-1]
    storey = h / len(storeys)
    for level, row in enumerate(storeys):
        for i, character in enumerate(row):
            if character != ".":
                draw, stands = _OPENINGS[character]
                y = -storey * (level + (0 if stands else 0.5))
                result += at(w * 0.92 * ((i + 0.5) / len(row) - 0.5), y, draw(accent), min(1, storey / 56))
    return result


def house(w, h, d, colour, roof, front="", side="", texture=None, accent=DEEP_SEA, grounded=True):
    """Four walls and a roof. Leave `grounded` off for an upper storey, which has no plinth and casts no shadow."""
    box = Box(w, h, d, colour, texture)

    def face(width, text, lit):
        eaves = (rect(-width / 2, -h, width, 16, gradient((0, _JOINT, 0.28), (1, _JOINT, 0)))
                 if not roof.gabled(lit) else "")
        plinth = rect(-width / 2, -10, width, 10, "#6E6478", opacity=0.4) if grounded else ""
        return (box.wall(f"M{-width / 2} 0V{-h}H{width / 2 + 0.5}V0Z", lit) + eaves + plinth,
                _facade(text, width, h, accent))

    side_wall, side_openings = face(d, side, False)
    front_wall, front_openings = face(w, front, True)
    return ((shadow(w / 2 + d * 0.36, y=6) if grounded else "") + box.side(side_wall + side_openings)
            + box.front(front_wall + front_openings) + roof.draw(box))


def _slope(corners, colour, cover, sag=5, flare=0):
    """One pitch of a roof. Corners are the ridge's two ends, then the eaves below them."""
    a, b, c, d = corners
    rng = random.Random(int(c[0]))

    def point(u, v):
        x, y = between(between(a, b, u), between(c, d, u), v)
        return x, y + sag * 4 * v * (1 - v) + 8 * u * (1 - u) - flare * v ** 3 * (2 * u - 1) ** 4

    def outline(depth):
        steps = spread(0, 1, 11)
        return trace([point(t, 0) for t in steps] + [point(1, t * depth) for t in steps]
                     + [point(1 - t, depth) for t in steps] + [point(0, (1 - t) * depth) for t in steps])

    def course(v, count):
        return [point(u, v) for u in spread(0, 1, count + 1)]

    across, down = max(3, round(abs(d[0] - c[0]) / 18)), max(2, round(abs(c[1] - a[1]) / 17))
    thick = 13 if cover in ("thatch", "turf", "snow") else 6
    result = at(0, 4, plump(outline(1), shade(colour, 0.4), thick)) + plump(outline(1), soft(colour), thick)
    if cover == "tiles":
        for v in spread(0, 1, down + 1)[1:]:
            row = course(v - 0.04, max(2, round(abs(point(1, v)[0] - point(0, v)[0]) / 18)))
            for p, q in zip(row, row[1:]):
                scallop = (f"M{p[0]:.1f} {p[1] - 3:.1f}"
                           f"Q{(p[0] + q[0]) / 2 + 2:.1f} {p[1] + 7:.1f} {q[0]:.1f} {q[1] - 3:.1f}")
                result += line(scallop, _JOINT, 2.3, 0.22)
                if rng.random() < 0.25:
                    result += at(-1, -5, line(scallop, WHITE, 6, 0.16))
    elif cover in ("ribs", "glass"):
        ribs = "".join(trace([point(u, v) for v in spread(0, 1, 6)], False) for u in spread(0, 1, across + 2))
        result += (line(ribs, WHITE, 3)
                   if cover == "glass" else line(ribs, _JOINT, 3, 0.22) + at(-3, 0, line(ribs, WHITE, 2, 0.2)))
    elif cover in ("thatch", "turf"):
        for _ in range(across * down * 3):
            u, v = rng.random(), rng.uniform(0.05, 0.88)
            result += line(trace([point(u, v), point(u, v + 0.14)], False),
                           rng.choice((shade(colour, 0.25), tint(colour, 0.4))), 2.4, 0.7)
        if cover == "turf":
            result += "".join(circle(*point(rng.random(), rng.random()), 3, WHITE) for _ in range(across * 2))
    elif cover == "snow":
        result += at(0, -5, plump(outline(0.84), gradient(SNOW, mix(SNOW, "#A8C0E4", 0.45)), 15))
        result += at(0, -2, line(trace(course(0.86, 8), False), mix(SNOW, "#A8C0E4", 0.4), 15, dash="8 22 2 19"))
    return result + line(trace(course(0, 6), False), tint(SNOW if cover == "snow" else colour, 0.3), 7)


def chimney(colour=STONE, smoking=True):
    stack = (path("M-10 4V-34H10V4Q0 10-10 4Z", colour) + path("M2-34H10V4L2 7Z", shade(colour))
             + rect(-13, -40, 26, 8, TIMBER, 3))
    return stack + (at(2, -52, drawn("smoke"), 0.8) if smoking else "")


@dataclass
class Roof:
    colour: str
    rise: float = 60
    cover: Optional[str] = "tiles"  # Or "ribs", "thatch", "turf", "snow", "glass".
    attic: str = ""  # Openings in the gable.
    trim: Optional[str] = None
    chimney: bool = False
    flare: float = 0  # How far the corners curl up.

    OVERHANG = 11

    def gabled(self, front):
        """Whether the front wall, or else the side wall, carries on up into a gable."""
        return False

    def _gable(self, box, width, lit):
        peak = f"M{-width / 2} {1 - box.h}L0 {-box.h - self.rise + 3}L{width / 2} {1 - box.h}Z"
        wall = path(peak, tint(box.colour, 0.14) if lit else shade(box.colour, 0.27))
        wall += path(peak, masonry(box.texture)) if box.texture else ""
        under = line(f"M{-width / 2} {6 - box.h}L0 {10 - box.h - self.rise}L{width / 2} {6 - box.h}", _JOINT, 14, 0.17)
        return (wall + clipped(under, peak)
                + at(0, -box.h, _facade(self.attic, width * 0.5, min(56, self.rise * 0.7), TIMBER)))

    def _verge(self, left, top, right):
        def sagging(p, q):
            return "Q{:.1f} {:.1f} {:.1f} {:.1f}".format((p[0] + q[0]) / 2, (p[1] + q[1]) / 2 + 8, *q)

        d = trace([left], False) + sagging(left, top) + sagging(top, right)
        verge = line(d, self.trim or tint(self.colour, 0.28), 15 if self.cover in ("thatch", "turf") else 9)
        return verge + (at(0, -7, line(d, SNOW, 12)) if self.cover == "snow" else "")


class Gable(Roof):
    """The gable faces the viewer."""

    def gabled(self, front):
        return front

    def draw(self, box):
        x, z, top, low = box.w / 2 + self.OVERHANG, box.d / 2 + 6, box.h + self.rise, box.h - 5
        corners = project(0, top, -z), project(0, top, z), project(x, low, -z), project(x, low, z)
        result = box.front(self._gable(box, box.w, True)) + _slope(corners, self.colour, self.cover)
        result += self._verge(project(-x, low, -z), corners[0], corners[2])
        return result + (at(*project(x * 0.25, top - self.rise * 0.25, z * 0.4), chimney()) if self.chimney else "")


class Eaves(Roof):
    """The ridge runs from left to right. An `attic` becomes dormers."""

    def gabled(self, front):
        return not front

    def draw(self, box):
        x, z, top, low = box.w / 2 + 8, box.d / 2 + self.OVERHANG, box.h + self.rise, box.h - 2
        corners = project(-x, top, 0), project(x, top, 0), project(-x, low, -z), project(x, low, -z)
        bare = Roof(self.colour, self.rise)
        result = box.side(bare._gable(box, box.d, False)) + _slope(corners, self.colour, self.cover, 3)
        result += self._verge(corners[3], corners[1], project(x, low + 4, z - 10))
        for i, opening in enumerate(self.attic):
            dormer = (path("M-17 0V-26L0-42L17-26V0Z", box.colour) + line("M-22-23L0-44L22-23", shade(self.colour), 7)
                      + at(0, -16, _OPENINGS[opening][0](TIMBER), 0.75))
            along = box.w * ((i + 0.5) / len(self.attic) - 0.5) * 0.9
            result += at(*project(along, box.h + self.rise * 0.14, -z * 0.8), dormer)
        return result + (at(*project(x * 0.6, top - 8, 0), chimney()) if self.chimney else "")


class Hip(Roof):
    """Four pitches; a pyramid on a square plan."""

    def draw(self, box):
        reach = self.OVERHANG + self.flare
        x, z, top, low = box.w / 2 + reach, box.d / 2 + reach, box.h + self.rise, box.h - 2
        half = max(1, (box.w - box.d) / 2)
        left, right = project(-half, top, 0), project(half, top, 0)
        sag = 3 + self.flare * 0.5
        side = _slope((right, right, project(x, low, -z), project(x, low, z)), shade(self.colour, 0.25), self.cover,
                      sag, self.flare)
        front = _slope((left, right, project(-x, low, -z), project(x, low, -z)), self.colour, self.cover, sag,
                       self.flare)
        return side + front + (at(*project(half, top - 14, 0), chimney()) if self.chimney else "")


class Flat(Roof):
    """A terrace behind a parapet; a `rise` above 10 makes battlements."""

    def draw(self, box):
        def rim(inset):
            x, z = box.w / 2 - inset, box.d / 2 - inset * 1.8
            return trace([project(a * x, box.h, b * z) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))])

        def merlons(width, colour):
            return "".join(rect(x - 9, -box.h - self.rise, 18, self.rise + 3, colour, 2)
                           for x in spread(9 - width / 2, width / 2 - 9, round(width / 30)))

        result = plump(rim(-2), tint(self.colour, 0.3), 6) + path(rim(7), shade(self.colour, 0.14))
        if self.rise > 10:
            result += (box.side(merlons(box.d, shade(box.colour, 0.2)))
                       + box.front(merlons(box.w, tint(box.colour, 0.2))))
        return result


class Stepped(Roof):
    """A merchant's gable that climbs in steps in front of the roof."""

    def gabled(self, front):
        return front

    def draw(self, box):
        x, z, top = box.w / 2, box.d / 2, box.h + self.rise - 14
        corners = project(0, top, -z), project(0, top, z), project(x + 2, box.h, -z), project(x + 2, box.h, z)
        steps = [(x * (1 - i / 4.2), -box.h - self.rise * (i + 1) / 4) for i in range(4)]
        stairs = [p for a, y in steps for p in ((a, y + self.rise / 4 + 1), (a, y))]
        d = trace(stairs + [(-a, y) for a, y in reversed(stairs)])
        copings = "".join(f"M{s * (a + 1):.1f} {y:.1f}h{-s * x / 3.6:.1f}" for a, y in steps for s in (-1, 1))
        gable = path(d, tint(box.colour, 0.16)) + path(d, masonry("brick")) + line(copings, self.trim or WHITE, 5)
        attic = at(0, -box.h, _facade(self.attic, box.w * 0.5, min(56, self.rise * 0.8), TIMBER))
        return _slope(corners, self.colour, self.cover, 0) + box.front(gable + attic)


def _band(r0, y0, r1, y1):
    return f"M{-r0} {-y0}A{r0} {r0 * _TILT} 0 0 0 {r0} {-y0}L{r1} {-y1}A{r1} {r1 * _TILT} 0 0 1 {-r1} {-y1}Z"


def tower(r0, r1, h, colour, openings="", bands=(), texture=None, accent=DEEP_SEA, grounded=True):
    """A round tower; `bands` are (from, to, colour) in shares of its height."""
    body = _band(r0, 0, r1, h)
    result = (shadow(r0 * 1.25, y=4) if grounded else "") + path(body, colour)
    for low, high, paint in bands:
        result += path(_band(r0 + (r1 - r0) * low, h * low, r0 + (r1 - r0) * high, h * high), paint)
    result += (path(body, masonry(texture)) if texture else "") + path(body, "url(#round-shade)")
    result += ellipse(0, -h, r1, r1 * _TILT, tint(colour))
    return result + at(-4, r0 * _TILT - 2, _facade(openings, r0 * 1.7, h, accent))


def cone(r, h, colour, cover="tiles"):
    d = f"M{-r} 0Q{-r * 0.35} {-h * 0.4} 0 {-h}Q{r * 0.35} {-h * 0.4} {r} 0A{r} {r * _TILT} 0 0 1 {-r} 0Z"
    if cover == "tiles":
        marks = line("".join(f"M{-r} {-y:.0f}Q0 {r * 0.45 - y:.0f} {r} {-y:.0f}" for y in spread(12, h, round(h / 14))),
                     _JOINT, 2.4, 0.22, "13 4")
    else:
        marks = line("".join(f"M0 {-h}Q{x * 0.35:.0f} {-h * 0.35:.0f} {x:.0f} {r * 0.25}" for x in spread(-r, r, 12)),
                     _JOINT, 2.2, 0.18)
    return (at(0, 5, path(d, shade(colour, 0.45))) + plump(d, colour, 4) + clipped(marks, d)
            + path(d, "url(#round-shade)"))


def dome(r, h, colour, ribs=True, pointed=False):
    a, b, c, e = r * (1.25 if pointed else 1), -h * 0.6, r * (0.2 if pointed else 0.55), -h * (0.7 if pointed else 1)
    d = f"M{r} 0C{a} {b} {c} {e} 0 {-h}C{-c} {e} {-a} {b} {-r} 0A{r} {r * _TILT} 0 0 0 {r} 0Z"
    lines = "".join(f"M0 {-h}Q{r * t * 1.1} {-h * 0.7} {r * t} {r * 0.25}" for t in (-0.7, -0.25, 0.25, 0.7))
    return (path(d, soft(colour)) + (clipped(line(lines, tint(colour, 0.5), 2.5, 0.6), d) if ribs else "")
            + path(d, "url(#round-shade)"))


def finial(colour=BRASS):
    return line("M0 0V-26", colour, 4) + circle(0, -7, 7, soft(colour))


def flag(colour=CORAL, h=46):
    return line(f"M0 0V{-h}", TIMBER, 4) + path(f"M2 {-h}q18-4 40 9q-22 1-40 13Z", colour)


def gallery(r, colour):
    """A railed balcony round a tower: returns the floor, and the rail that goes in front of what stands on it."""
    floor = (path(f"M{-r} 0H{r}Q{r * 0.85} 22 0 24Q{-r * 0.85} 22 {-r} 0Z", shade(colour, 0.3))
             + ellipse(0, 0, r, r * _TILT, tint(colour, 0.2)))
    posts = "".join(f"M{x:.1f} {(r * r - x * x) ** 0.5 * _TILT - 1:.1f}v-22" for x in spread(2 - r, r - 2, 7))
    return floor, line(f"M{2 - r} -22A{r - 2} {r * _TILT} 0 0 0 {r - 2} -22" + posts, colour, 3.6)


def lamp_room(r, rail, cap):
    """The top of a lighthouse: gallery, glazed lantern `r` in radius, and a cap drawn with its origin at the eaves."""
    floor, railing = gallery(r * 1.8, rail)
    h = r * 1.9
    bars = "".join(f"M{x:.1f} 2V{-h}" for x in spread(-r, r, 4))
    lantern = rect(-r, -h, 2 * r, h + 4, "#FFD769", 5) + ellipse(-1, -h / 2, r * 0.5, h * 0.33, "#FFFDF0")
    return glow(0, -h / 2, r * 3.8) + floor + lantern + line(bars, TIMBER, 3) + railing + at(0, -h, cap)


def deck(w, d, h, colour=PLANK, wet=False):
    """A plank platform on stilts, its top `h` above the origin."""
    corners = [project(a * w / 2, h, b * d / 2) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    result = ellipse(10, 6, w * 0.7, w * 0.16, "url(#ground-shade)")
    for x, y in (between(corners[0], corners[3], 0.9), corners[2], corners[0], between(corners[0], corners[1], 0.5),
                 corners[1]):
        x *= 0.92
        result += ((ellipse(x, y + h + 3, 14, 5, "#E6F4EF", 0.8) if wet else "")
                   + line(f"M{x:.1f} {y:.1f}v{h}", "#6E4632", 11))
    if h > 50:
        (x0, y0), (x1, y1) = corners[:2]
        result += line(f"M{x0 * 0.92} {y0 + 10}L{x1 * 0.92} {y1 + h - 12}M{x0 * 0.92} {y0 + h - 12}"
                       f"L{x1 * 0.92} {y1 + 10}",
                       TIMBER, 6)
    joints = "".join(trace([between(corners[0], corners[1], t), between(corners[3], corners[2], t)], False)
                     for t in spread(0, 1, round(w / 18)))
    return (result + plump(trace(moved(corners, 0, 9)), shade(colour, 0.45), 4) + plump(trace(corners), colour, 4)
            + line(joints, TIMBER, 1.8, 0.45))


def pavilion(w, h, d, colour, roof):
    """A roof on posts: returns the posts behind, and those in front with the roof."""

    def posts(*corners):
        return "".join("M{:.1f} {:.1f}v{}".format(*project(a * w / 2, 0, b * d / 2), -h) for a, b in corners)

    back = shadow(w / 2 + d * 0.3) + line(posts((-1, 1), (1, 1)), shade(colour, 0.35), 9)
    return back, line(posts((-1, -1), (1, -1)), colour, 10) + roof.draw(Box(w, h, d, colour, None))


def ladder(h, lean=14):
    rungs = "".join(f"M{lean * t - 10:.1f} {-h * t:.1f}h20" for t in spread(0.1, 0.9, round(h / 15)))
    return line(f"M-10 0l{lean} {-h}M10 0l{lean} {-h}", TIMBER, 4.5) + line(rungs, PLANK, 4)


def steps(w, count, colour=STONE):
    """A flight that descends from the origin towards the viewer."""
    return "".join(rect(-w / 2 - i * 7, i * 9, w + i * 8, 11, shade(colour, 0.2), 2)
                   + rect(-w / 2 - i * 7, i * 9, w + i * 8, 5, tint(colour, 0.3), 2) for i in range(count))


def colonnade(w, h, count, colour=WHITE):
    """A portico under a pediment, seen from the front."""
    columns = "".join(rect(x - 7, -h, 14, h, colour) + rect(x + 2, -h, 5, h, shade(colour, 0.2))
                      + rect(x - 10, -h, 20, 7, colour, 2) + rect(x - 10, -6, 20, 7, colour, 2)
                      for x in spread(10 - w / 2, w / 2 - 10, count))
    pediment = (plump(f"M{-w / 2 - 6} {-h - 3}V{-h - 12}L0 {-h - 12 - w * 0.28}L{w / 2 + 6} {-h - 12}V{-h - 3}Z",
                      colour)
                + path(f"M{-w / 2 + 16} {-h - 13}L0 {-h - 3 - w * 0.28}L{w / 2 - 16} {-h - 13}Z", shade(colour, 0.16)))
    return rect(-w / 2, -h, w, h, _JOINT, opacity=0.3) + columns + pediment


def wheel(r, colour=TIMBER, spokes=8, paddles=True):
    """A mill or cart wheel about its hub."""
    arms = "".join(at(0, 0, line(f"M0 0V{-r}", colour, r / 10)
                      + (rect(-r * 0.13, -r * 1.14, r * 0.26, r * 0.3, tint(colour), 2) if paddles else ""),
                      turn=360 * i / spokes + 10) for i in range(spokes))
    hoop = f"M{-r * 0.9} 0a{r * 0.9} {r * 0.9} 0 1 0 {r * 1.8} 0a{r * 0.9} {r * 0.9} 0 1 0 {-r * 1.8} 0"
    return (at(5, -1, line(hoop, shade(colour, 0.4), r / 5.5)) + arms + line(hoop, colour, r / 6)
            + circle(0, 0, r / 6, BRASS))


def sign(emblem, colour=PARCHMENT):
    """A round board hanging from a bracket that sticks out to the left of the origin."""
    return (line("M0 0H-46M-14 0L0 14M-30 0v10", INK, 3) + circle(-30, 28, 21, TIMBER) + circle(-30, 28, 17.5, colour)
            + at(-30, 28, emblem))
