"""Trees, shrubs and ground cover."""

import math
import random

from .colour import BRASS, CORAL, MOSS, PARCHMENT, SNOW, STRAW, TIMBER, WHITE, is_green, mix, shade, tint
from .curves import puff, spread
from .svg import at, circle, drawn, ellipse, gradient, line, path, prop, shadow, soft


def _dark(colour):
    """Green leaves shade towards teal; autumn leaves and blossom towards wine."""
    return mix(colour, "#1E4450" if is_green(colour) else "#7A3450", 0.36)


def _sunlit(colour):
    return mix(colour, "#F8F4A8" if is_green(colour) else "#FFF0D0", 0.36)


def foliage(x, y, rx, ry, colour, seed=0):
    """A clump of leaves in three tones."""
    marks = f"M{x + rx * 0.2} {y}q7 7 14 0M{x - rx * 0.55} {y + ry * 0.2}q7 7 14 0" if rx > 30 else ""
    return (path(puff(x, y, rx, ry, 9, seed), _dark(colour))
            + path(puff(x - rx * 0.13, y - ry * 0.18, rx * 0.82, ry * 0.76, 8, seed + 1), colour)
            + path(puff(x - rx * 0.33, y - ry * 0.48, rx * 0.44, ry * 0.36, 6, seed + 2),
                   _sunlit(colour))
            + (line(marks, _dark(colour), 3, 0.5) if marks else ""))


def _dots(x, y, rx, ry, count, r, colour):
    places = ((math.sqrt((i + 0.5) / count), i * 2.4) for i in range(count))
    return "".join(circle(x + math.cos(a) * rx * far, y + math.sin(a) * ry * far, r, colour) for far, a in places)


@prop(44, 125)
def tree(colour=MOSS, fruit=None):
    return drawn("trunk") + foliage(0, -79, 46, 41, colour) + (_dots(0, -78, 40, 34, 9, 5, fruit) if fruit else "")


@prop(74, 175)
def oak(colour=MOSS, fruit=None):
    trunk = (path("M-20 3Q-6-20-10-60L-40-92l10-6L0-74L26-104l10 8L12-58Q10-20 22 3Q0 9-20 3Z", TIMBER)
             + path("M2-60H12Q10-20 22 3L6 6Z", shade(TIMBER, 0.35)))
    crown = (foliage(4, -138, 50, 36, colour, 3) + foliage(44, -98, 40, 30, colour, 6)
             + foliage(-40, -102, 44, 32, colour, 9))
    return shadow(66) + trunk + crown + (_dots(0, -114, 72, 44, 18, 4.5, fruit) if fruit else "")


def great_tree(colours, bloom=None):
    """A tree for the foreground, about 600 high and leaning right, with detail to match."""
    rng = random.Random(len(colours))
    trunk = "M-56 10Q-18-60-26-200Q-30-280-60-360L-20-380L10-290L50-400L80-380Q30-280 30-200Q28-60 64 10Z"
    bark = line("M-8-20Q4-90-6-170M14-110v-90M-22-30l6-40", shade(TIMBER, 0.35), 4, 0.6)
    result = (line("M20-250Q110-300 190-390M110-316L200-322", shade(TIMBER, 0.15), 16)
              + path(trunk, gradient(tint(TIMBER, 0.15), TIMBER, shade(TIMBER, 0.35), towards=(1, 0))) + bark)
    clumps = [(40 + math.cos(i * 2.4) * 40 * i ** 0.5, -460 + math.sin(i * 2.4) * 25 * i ** 0.5) for i in range(30)]
    for i, (x, y) in enumerate(sorted(clumps, key=lambda clump: -clump[1])):
        result += foliage(x, y, rng.uniform(44, 60), rng.uniform(32, 42), rng.choice(colours), i)
        if bloom:
            result += "".join(at(x + rng.uniform(-40, 40), y + rng.uniform(-28, 28), blossom(bloom), 0.8)
                              for _ in range(3))
    return result


@prop(26, 150)
def poplar(colour=MOSS):
    return (shadow(26) + line("M0 0V-24", TIMBER, 8)
            + path("M0-152C22-120 34-50 18-22Q0-10-18-22C-34-50-22-120 0-152Z", _dark(colour))
            + path("M0-152C10-120 12-56 0-20Q-12-18-18-24C-33-52-22-120 0-152Z", colour)
            + line("M-9-108v14M-15-72v16M-5-56v10", tint(colour, 0.35), 4))


@prop(36, 150)
def birch(colour=BRASS):
    trunk = line("M0 0Q-4-50 2-100M0-56L18-80", PARCHMENT, 8) + line("M-4-14h4M-1-30h4M-5-46h4", "#4E4458", 3)
    return shadow(32) + trunk + foliage(18, -88, 22, 20, colour, 2) + foliage(-4, -116, 30, 34, colour, 5)


@prop(60, 135)
def willow(colour="#8CB068"):
    strands = ""
    for i, x in enumerate(sorted(spread(-58, 58, 11), key=abs, reverse=True)):
        tone = _dark(colour) if x > 25 else tint(colour, 0.2) if i % 3 == 0 else colour
        strands += line(f"M{x * 0.25:.0f}-122Q{x * 1.05:.0f}-128 {x:.0f} {-62 + abs(x) * 0.5 + i % 3 * 9:.0f}", tone,
                        14)
    return at(0, 0, drawn("trunk"), 1.2) + ellipse(0, -84, 50, 40, _dark(colour)) + strands


@prop(38, 130)
def fir(colour="#3F8868", snowy=False):
    tier = (path("M0-62Q16-26 42-4Q34 8 20 3Q10 13 0 6Q-10 13-20 3Q-34 8-42-4Q-16-26 0-62Z", _dark(colour))
            + path("M0-62Q8-26 4 0Q-8 7-19-2Q-32 3-42-4Q-16-26 0-62Z", colour))
    if snowy:
        tier += (path("M0-63Q14-32 33-13Q24-5 15-13Q6-1-3-11Q-14-1-20-11Q-30-5-36-10Q-14-30 0-63Z", SNOW)
                 + path("M0-63Q14-32 33-13Q24-5 15-13L6-7Q8-34 0-63Z", "#C4D4EC"))
    return (shadow(36) + line("M0 0V-24", "#6E4632", 11) + at(0, -24, tier) + at(0, -56, tier, 0.8)
            + at(0, -86, tier, 0.6))


@prop(60, 135)
def umbrella_pine(colour="#4C8C60"):
    trunk = line("M0 0C-16-34 18-50 4-104M4-58Q-16-66-34-78M8-74Q26-78 38-90", "#7A4E3C", 9)
    return (shadow(50) + trunk + foliage(-38, -82, 28, 12, colour, 1) + foliage(38, -94, 28, 12, colour, 4)
            + foliage(0, -116, 44, 17, colour, 7))


def frond(length, colour):
    """A drooping leaf that grows to the right from the origin."""
    leaf = (path("M0 0Q44-40 100 12L84 4L80 12L66-1L60 8L48-5L40 4L30-6Z", _dark(colour))
            + path("M0 0Q46-46 100 12Q50-22 0 0Z", colour))
    return at(0, 0, leaf, length / 100)


@prop(46, 175)
def palm(colour="#52A84C", lean=22, fruit="#7A4E3C"):
    d = f"M0 0Q{lean * 0.1}-80 {lean}-138"
    trunk = line(d, "#B08458", 13) + line(d, "#7A5440", 13, 0.6, "3 12", True)
    crown = "".join(at(0, 0, frond(size, tone), flip=flip, turn=-turn if flip else turn)
                    for turn, size, tone in ((34, 62, shade(colour, 0.15)), (-52, 62, tint(colour, 0.15)),
                                             (-8, 78, colour))
                    for flip in (False, True))
    return shadow(40, lean * 0.6) + trunk + at(lean, -138, crown + circle(-6, 7, 7, fruit) + circle(7, 9, 7, fruit))


@prop(34, 150)
def bamboo(colour="#7CB454"):
    result = shadow(30)
    for x, h in ((-16, 118), (16, 128), (-2, 152), (26, 90)):
        d = f"M{x * 0.6} 0L{x * 1.3} {-h}"
        result += line(d, colour, 6) + line(d, _dark(colour), 7, 1, "2 20", True)
        for i in range(4):
            leaves = path("M0 0Q16-12 34-4Q16 2 0 0ZM0 0Q18 2 26 16Q8 12 0 0Z",
                          _dark(colour) if i % 2 else tint(colour, 0.15))
            result += at(x * (1.3 - i * 0.1), -h + i * 17, leaves, flip=(i + h // 2) % 2 == 0)
    return result


@prop(36, 110)
def bare_tree(colour="#5C4A50"):
    return (shadow(30) + line("M0 0Q6-40 0-58Q10-80 34-96", colour, 10)
            + line("M2-40Q-14-54-26-80M-18-64L-38-66M10-76L6-106M22-88L48-82M3-30L30-50", colour, 5))


@prop(30, 34)
def bush(colour=MOSS, bloom=None):
    return shadow(30) + foliage(0, -15, 29, 15, colour, 4) + (_dots(0, -18, 26, 12, 6, 3.4, bloom) if bloom else "")


@prop(30, 50)
def fern(colour="#4C9C58", bloom=None):
    leaves = "".join(at(0, -2, frond(size, tone), flip=flip, turn=-turn if flip else turn)
                     for turn, size, tone in ((-66, 52, tint(colour, 0.15)), (-38, 50, colour),
                                              (-10, 44, shade(colour, 0.1)))
                     for flip in (False, True))
    return shadow(28) + leaves + (at(-8, -22, blossom(bloom)) + at(14, -12, blossom(bloom), 0.8) if bloom else "")


def blossom(colour, heart=BRASS):
    return path(puff(0, 0, 7, 7, 5), colour) + circle(0, 0, 3, heart)


def _blades(count, width, height, colour):
    rng = random.Random(count)
    return "".join(path(f"M{x * 0.5 - 3:.1f} 0Q{x * 0.5:.1f} {-h * 0.6:.1f} {x * 1.2:.1f} {-h:.1f}"
                        f"Q{x * 0.6 + 3:.1f} {-h * 0.5:.1f} {x * 0.5 + 3:.1f} 0Z",
                        (colour, _dark(colour), tint(colour))[i % 3])
                   for i, (x, h) in enumerate((x, height * rng.uniform(0.65, 1)) for x in spread(-width, width, count)))


@prop(14, 20)
def tuft(colour=MOSS):
    return _blades(5, 13, 22, colour)


@prop(20, 66)
def reeds(colour="#A8AC5C", heads="#7A4E3C"):
    stalks = (line("M-6 0L-12-56M4 0L6-66M10 0L22-48", _dark(colour), 2)
              + line("M-11-48l-2-12M6-56v-14M20-42l3-11", heads, 6))
    return shadow(18) + (stalks if heads else "") + _blades(11, 24, 54, colour)


@prop(18, 26)
def flowers(colour=WHITE, leaf=MOSS):
    return (_blades(5, 13, 20, leaf)
            + "".join(at(x, y, blossom(colour), 0.7) for x, y in ((-16, -13), (1, -22), (16, -10))))


@prop(22, 34)
def heather(colour="#A868B0"):
    mound = path(puff(0, -9, 25, 9, 11), "#5C7454") + path(puff(0, -15, 23, 11, 13, 1), shade(colour, 0.15))
    return (shadow(24) + mound + _dots(-1, -18, 23, 11, 22, 3.2, colour)
            + _dots(-5, -21, 17, 8, 12, 2.2, mix(colour, WHITE, 0.45)))


@prop(28, 48)
def agave(colour="#6CA890"):
    leaves = "".join(at(0, 0, path("M-6 0Q-10-26 0-50Q10-26 6 0Z", colour) + path("M0 0V-50Q10-26 6 0Z", _dark(colour)),
                        1 - abs(turn) / 300, turn=turn) for turn in (-72, 72, -46, 46, -22, 22, 0))
    return shadow(28) + leaves


@prop(26, 84)
def cactus(colour="#64A070"):
    d = "M0-4V-76M0-28Q-22-26-22-54M0-38Q21-36 21-62"
    return shadow(24) + line(d, _dark(colour), 16) + at(-2.5, -1, line(d, colour, 10)) + at(0, -84, blossom(CORAL), 0.8)


@prop(18, 30)
def toadstools(colour="#D84C3C"):
    one = (line("M0 0V-16", PARCHMENT, 8) + path("M-17-14Q-14-32 0-32Q14-32 17-14Q0-9-17-14Z", soft(colour))
           + line("M-7-22h0M3-26h0M9-18h0", WHITE, 4))
    return shadow(18) + one + at(19, 4, one, 0.6)


@prop(32, 56)
def haystack():
    return (shadow(32) + path("M-32 0Q-34-44 0-54Q34-44 32 0Q0 10-32 0Z", soft(STRAW))
            + line("M-18-8l3-14M-4-26l1-14M12-6l-2-16M18-26l-5-10", shade(STRAW), 2.5, 0.6)
            + line("M0-52v-12", TIMBER, 3))


@prop(24, 8)
def lily_pads(bloom="#F8C4D0"):
    pad = path("M0 0L15-4A18 7 0 1 0 17 2Z", "#6CA860")
    return pad + at(26, 8, pad, 0.7, flip=True) + at(-20, 9, pad, 0.6) + at(-2, -4, blossom(bloom), 0.8)


@prop(26, 40)
def coral(colour="#F08890"):
    return (line("M0 0V-20L-14-36M0-14L16-28V-42M-8-28L-24-24M16-28L28-30M0-20L1-40", colour, 7, 0.75)
            + ellipse(22, 0, 14, 9, mix(colour, BRASS, 0.6), 0.7))
