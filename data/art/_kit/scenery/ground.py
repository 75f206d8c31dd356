"""What lies flat: fields, paving, water."""

import random

from .colour import FOAM, exact, shade, tint
from .curves import between, bounds, moved, spline, spread
from .svg import at, clipped, drawn, ellipse, gradient, line, path, pattern, plump, rect, trace


def speckle():
    """A see-through fill like the grain of gouache."""
    rng = random.Random(1)
    dabs = "".join(ellipse(rng.uniform(4, 252), rng.uniform(2, 158), rng.uniform(1, 4), rng.uniform(0.7, 1.5),
                           ("#FFFCE0", "#203848")[i % 2], (0.13, 0.06)[i % 2]) for i in range(420))
    return pattern(256, 160, dabs)


def cobbles():
    rng = random.Random(2)
    stones = "".join(rect(x + y % 28 * 0.9 + 1, y + 1, 21, 10, rng.choice(("#FFF8E8", "#2E2A52")), 5,
                          rng.uniform(0.03, 0.14))
                     for y in range(0, 84, 14)
                     for x in range(0, 144, 26) if rng.random() < 0.8)
    return pattern(168, 84, stones)


def field(corners, colours, dotted=False, rows=9):
    """Rows of a crop between the corners (far left, far right, near right, near left), in the colours by turns."""
    a, b, c, d = corners
    soil = shade(colours[0], 0.25) if not dotted else "#6C8C4C"
    result = at(0, 5, plump(trace(corners), shade(soil, 0.2), 18)) + plump(trace(corners), soil, 18)
    width = (abs(d[1] - a[1]) + abs(c[1] - b[1])) / 2 / rows
    beads = f"1 {width * 0.75:.1f}"
    for i, t in enumerate(spread(0, 1, rows)):
        p, q = between(a, d, t), between(b, c, t)
        row = f"M{p[0]:.0f} {p[1]:.0f}Q{(p[0] + q[0]) / 2:.0f} {(p[1] + q[1]) / 2 - 10:.0f} {q[0]:.0f} {q[1]:.0f}"
        colour = colours[i * len(colours) // rows] if dotted else colours[i % len(colours)]
        if dotted:
            result += line(row, shade(colour, 0.2), width * 0.85, dash=beads)
            result += at(-1, -3, line(row, tint(colour, 0.12), width * 0.6, dash=beads))
        else:
            result += line(row, colour, width * 0.8)
    return result


def hedge(points, colour, width=22):
    """A clipped row of bushes, such as tea."""
    d = trace(spline(points), False)
    bushes = f"1 {width * 0.7:.1f}"
    return (at(2, width * 0.25, line(d, shade(colour, 0.4), width * 1.1, dash=bushes))
            + line(d, colour, width, dash=bushes)
            + at(-2, -width * 0.2, line(d, tint(colour, 0.3), width * 0.45, dash=bushes)))


def pool(outline, colour, bank, shining=False):
    """Water sunk into the ground: the far bank shows, and the surface ripples."""
    d = trace(outline)
    rng = random.Random(len(outline))
    left, top, right, bottom = bounds(outline)
    ripples = "".join(f"M{rng.uniform(left, right):.0f} {rng.uniform(top, bottom):.0f}h{rng.uniform(12, 44):.0f}"
                      for _ in range(int((right - left) * (bottom - top) / 2600) + 2))
    tones = [tint(colour, 0.35), colour]
    surface = path(trace(moved(outline, 0, 11)), gradient(*(map(exact, tones) if shining else tones)))
    inside = (path(d, exact(colour) if shining else shade(bank, 0.25)) + surface
              + line(trace(moved(outline, 0, 13)), FOAM, 4, 0.5) + line(ripples, FOAM, 3, 0.55))
    return line(d, bank, 14) + clipped(inside, d)


def swell(x0, x1, y, size, opacity):
    """One scalloped row of the open sea. It repeats every `size` units, so rows meet across chapters."""
    start = (x0 // size - 1) * size + (y * 37) % size - size
    scallops = f"q{size / 2} {size / 4.5:.1f} {size} 0" * int((x1 - start) / size + 2)
    dark = exact("#0E2C54")
    return path(f"M{start} {y}{scallops}v{size * 0.9}H{start}Z", gradient((0, dark, opacity), (1, dark, 0)))


def wavelet(x, y, scale):
    return at(x, y, drawn("wave"), scale)


def glitter(x, top, bottom, colour, width=70):
    """The track of the sun or moon on the water."""
    rng = random.Random(int(x))
    result = ""
    for t in spread(0, 1, int((bottom - top) / 15)):
        half = width * rng.uniform(0.35, 1) * (1 + t * 0.6)
        result += rect(x - half + rng.uniform(-20, 20), top + (bottom - top) * t, half * 2, 5, exact(colour), 2.5,
                       0.6 - t * 0.5)
    return result
