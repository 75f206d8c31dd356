"""Things overhead and far away: sun, clouds, weather, ranges of hills."""

import math
import random

from .colour import SNOW, exact, mix, shade, tint
from .curves import between, moved, puff, spline, spread
from .svg import at, circle, clipped, ellipse, glow, gradient, line, path, prop, radial, trace

_CLOUDS = [
    "M-100 20Q-112-2-82-6Q-78-34-46-28Q-30-66 8-54Q34-50 40-26Q72-34 78-6Q110-4 102 20Z",
    "M-150 20Q-156 2-122 2Q-112-22-80-14Q-66-48-28-36Q-6-62 26-42Q44-36 46-18Q76-28 90-4Q150-8 146 20Z",
    "M-70 20Q-84-4-54-10Q-56-44-20-42Q0-68 28-44Q54-42 52-12Q86-8 76 20Z",
]


@prop(140, 70)
def cloud(colour, shape=0):
    d = _CLOUDS[shape % len(_CLOUDS)]
    body = gradient((0.3, exact(colour)), (1, exact(mix(colour, "#8CB4E4", 0.22))))
    return at(2, 4, path(d, "#2E3A62", 0.07)) + path(d, body, 0.92)


def sun(r=60, colour="#FFF3C4"):
    halo = "".join(circle(0, 0, r * size, exact(colour), 0.16) for size in (1.9, 1.4))
    return glow(0, 0, r * 6, colour, 0.7) + halo + circle(0, 0, r, exact(tint(colour, 0.4)))


def moon(r=50):
    craters = "".join(circle(x * r, y * r, size * r, exact("#E6D8B8"), 0.7)
                      for x, y, size in ((-0.3, -0.25, 0.2), (0.35, 0.2, 0.26), (-0.2, 0.5, 0.12)))
    return glow(0, 0, r * 4, "#F6E6FF", 0.5) + circle(0, 0, r, exact("#FFF4D4")) + craters


def sparkle(r, colour="#FFF6D8"):
    return at(0, 0, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", exact(colour)), r / 10)


def specks(box, count, colour, sizes=(1.5, 3.5), opacity=0.8):
    """Snow, embers, petals or faint stars, strewn over box = (x0, y0, x1, y1)."""
    rng = random.Random(count)
    return "".join(circle(rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3]), rng.uniform(*sizes), exact(colour),
                          opacity * rng.uniform(0.5, 1)) for _ in range(count))


def stars(box, count):
    rng = random.Random(7)
    bright = "".join(at(rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3]), sparkle(rng.uniform(6, 13)))
                     for _ in range(count // 8))
    return specks(box, count, "#FFF6D8", (1.4, 3)) + bright


def rain(box, count):
    rng = random.Random(3)
    drops = "".join(f"M{rng.uniform(box[0], box[2]):.0f} {rng.uniform(box[1], box[3]):.0f}l-9 30" for _ in range(count))
    return line(drops, "#EAF2FA", 2.2, 0.35)


def rainbow(r):
    colours = ("#F08078", "#F6B468", "#F8E488", "#9CD494", "#80B8E4", "#A890D4")
    radii = (r - i * r * 0.035 for i in range(len(colours)))
    return "".join(line(f"M{-s} 0A{s} {s} 0 0 1 {s} 0", exact(c), r * 0.036, 0.5) for s, c in zip(radii, colours))


def aurora(points, height, colour):
    """A curtain of light standing on the curve through the points."""
    fill = gradient((0, exact("#9C7CE8"), 0), (0.55, exact(colour), 0.22), (0.93, exact(colour), 0.7),
                    (1, exact(colour), 0))
    hem = spline(points, step=9)
    rays = ""
    for i, (x, y) in enumerate(hem):
        rise = height * (0.8 + 0.14 * math.sin(i * 0.23) + 0.07 * math.sin(i * 0.9))
        rays += path(f"M{x - 13:.0f} {y:.0f}h26l22 {-rise:.0f}h-26Z", fill, 0.5 * math.sin(math.pi * i / len(hem)))
    return rays


def mist(x, y, rx, ry, colour="#FFF8F0", opacity=0.6):
    return ellipse(x, y, rx, ry, radial((0.2, exact(colour), opacity), (1, exact(colour), 0)))


def plume(colour, count=7, drift=26):
    """Smoke or steam rising from the origin."""
    puffs = [(drift * i ** 1.3, -34 * i ** 0.9, 18 + 9 * i) for i in range(count)]
    return "".join(path(puff(x, y, r * 1.2, r * 0.7, 7, i), exact(mix(colour, "#FFF4E8", i * 0.04)), 0.85 - i * 0.08)
                   for i, (x, y, r) in enumerate(puffs))


def skyline(x0, x1, base, heights):
    """A rolling curve that starts and ends on the base line."""
    rises = [0, *heights, 0]
    return spline([(x, base - h) for x, h in zip(spread(x0, x1, len(rises)), rises)], step=20)


def hills(x0, x1, base, heights, colour, foot=None):
    d = trace(skyline(x0, x1, base, heights))
    return path(d, gradient(colour, foot or tint(colour, 0.3)))


def peak(w, h, colour, cap=None, foot=None, seed=0):
    """A mountain with a lit and a shaded face; `cap` is the colour of its summit."""
    rng = random.Random(seed + int(w))
    top = (rng.uniform(-0.1, 0.1) * w, -h)

    def jagged(end, reach):
        steps = (between(top, end, t) for t in (0.18, 0.36, 0.55, 0.76))
        return [(x + (-1) ** i * rng.uniform(0.3, 1) * reach, y) for i, (x, y) in enumerate(steps)] + [end]

    left, right, spine = jagged((-w / 2, 0), w * 0.02), jagged((w / 2, 0), w * 0.02), jagged((w * 0.12, 0), w * 0.06)
    outline = trace(left[::-1] + [top] + right)
    body = path(outline, gradient(colour, foot or tint(colour, 0.3)))
    if cap:
        hem = [(x, -h * (0.56 + 0.07 * (-1) ** i + rng.uniform(-0.04, 0.04)))
               for i, x in enumerate(spread(-w / 3, w / 3, 12))]
        body += clipped(path(trace(hem + [(w / 3, -h), (-w / 3, -h)]), cap), outline)
    dark = shade(colour, 0.6)
    return body + path(trace(spine[::-1] + [top] + right), gradient((0, dark, 0.35), (1, dark, 0.08)))


def mountains(base, summits, colour, cap=None, foot=None):
    """A range of summits (x, width, height), the first farthest."""
    return "".join(at(x, base, peak(w, h, colour, cap, foot, int(x))) for x, w, h in summits)


def pinnacle(w, h, colour, crown):
    """A steep limestone tower with a wooded crown, its foot lost in cloud."""
    d = trace(spline([(-w * 0.55, 0), (-w * 0.42, -h * 0.45), (-w * 0.3, -h * 0.88), (0, -h), (w * 0.26, -h * 0.85),
                      (w * 0.34, -h * 0.55), (w * 0.46, -h * 0.4), (w * 0.56, 0)]))
    side = path(f"M{w * 0.08} {-h}Q{w * 0.02} {-h * 0.5} {w * 0.2} 0H{w}V{-h}Z", shade(colour, 0.6), 0.14)
    woods = "".join(path(puff(x * w, -y * h, r * w, r * w * 0.4, 9, i), crown, 0.8) for i, (x, y, r) in
                    enumerate(((-0.03, 0.96, 0.36), (-0.36, 0.55, 0.18), (0.36, 0.45, 0.2))))
    return path(d, gradient(colour, mix(colour, SNOW, 0.6))) + clipped(side + woods, d)


def volcano(w, h, colour):
    d = (f"M{-w / 2} 0Q{-w * 0.17} {-h * 0.35} {-w * 0.08} {-h}Q0 {-h * 0.94} {w * 0.08} {-h}"
         f"Q{w * 0.17} {-h * 0.35} {w / 2} 0Z")
    gullies = "".join(path(f"M{w * t * 0.08} {-h}Q{w * t * 0.13} {-h * 0.4} {w * t * 0.36} 0h{w * 0.07}"
                           f"Q{w * t * 0.15} {-h * 0.4} {w * t * 0.08} {-h}Z", shade(colour, 0.7), 0.25)
                      for t in (-0.9, -0.4, 0.15, 0.55, 0.9))
    flows = ""
    for side, reach in ((-1, 0.5), (0.2, 0.75), (1, 0.4)):
        course = spline([(w * side * (0.04 + t * t * 0.18) + (-1) ** i * w * 0.008, -h * (0.97 - t))
                         for i, t in enumerate(spread(0, reach, 5))])
        flows += (line(trace(course, False), exact("#F0603C"), w * 0.014)
                  + line(trace(moved(course[:-3], -1, 0), False), exact("#FFC860"), w * 0.005))
    crater = ellipse(0, -h * 0.99, w * 0.078, h * 0.035, exact("#FFB04C"))
    return (at(0, -h * 1.05, plume("#6C5068"), w / 800) + glow(0, -h, w * 0.26, "#FF9850")
            + path(d, gradient(tint(colour, 0.12), shade(colour, 0.2), towards=(1, 0.3))) + clipped(gullies, d)
            + flows + crater)
