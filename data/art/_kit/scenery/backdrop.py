"""The view behind the card table: sky, a far prospect, scenery in the wings and a ledge for the piles.

The picture is 2048 x 1536 and stands on the bottom of the screen. The table enlarges it, so that a 16:9 window shows
only x = 224 to 1820 of it. An upright window shows the same width, with `sky_sprite` above the picture and
`floor_sprite` below it. Scenes are drawn as if for the whole width, and what is put and the headlands are drawn in
towards the middle by SQUEEZE, so that the wings stay in sight; whatever reaches past the edges still does. Things are
painted in the order of the calls.
"""

import random

from . import ground, sky
from .climate import CLIMATES
from .colour import FOAM, INK, exact, mix, shade, tint
from .curves import moved, pairs, puff, spline, spread
from .svg import at, clipped, drawn, ellipse, gradient, line, path, plump, radial, rect, sprite, trace

WIDTH, HEIGHT = 2048, 1536
HORIZON = 930
LEDGE = 1296
HAZE = 0.05  # How much the ledge's haze veils the whole picture.
# The sky above the picture, enough for a 9:21 screen held upright, and how far down the picture it fades out; both
# whole pixels of its sprite, so that no pixel is half of each.
SKY_HEIGHT, SKY_VEIL = 1792, 256
SKY_DEEPENS = 0.3  # How much darker the sky's top is than its foot.
FLOOR_DEPTH = 1024  # The ground below the picture on an upright screen.
# The rows of planks and of flags, top and bottom, on the ledge and then below the picture; the last row of each
# surface on the ledge crosses the picture's foot. Nearer rows are taller.
LEDGE_ROWS = {"planks": ((LEDGE + 8, 1356), (1356, 1424), (1424, 1500), (1500, 1580)),
              "flags": ((LEDGE + 16, 1338), (1352, 1388), (1402, 1454), (1468, 1540))}
FLOOR_ROWS = {"planks": ((1500, 1580), (1580, 1666), (1666, 1758), (1758, 1856), (1856, 1960), (1960, 2070),
                         (2070, 2186), (2186, 2308), (2308, 2436), (2436, 2570)),
              "flags": ((1468, 1540), (1554, 1646), (1660, 1776), (1790, 1930), (1944, 2110), (2124, 2330),
                        (2344, 2580))}
SQUEEZE = 0.78  # How far things are drawn in towards the middle: what is put at x = 1900 stands at 1707.


def inward(x):
    """Where a thing drawn at `x` stands."""
    return WIDTH / 2 + (x - WIDTH / 2) * SQUEEZE


def inward_points(points):
    """An outline drawn in. Points beyond the edges stay, so that land which runs off the picture still does."""
    return [(x if x <= 0 or x >= WIDTH else inward(x), y) for x, y in points]


class Backdrop:
    def __init__(self, number):
        self.number, self.climate = number, CLIMATES[number]
        self._rng = random.Random(number)
        # Deeper than the map's sky: the brightest white on the screen belongs to the cards.
        zenith, high, low, horizon = self.climate.sky
        self._zenith = zenith
        self._ground = None  # The ledge's colour and surface, once laid.
        self._rows = {}  # The markup of each row of planks or flags, so that the floor can carry the last one on.
        self._strewn = ""  # The pebbles on earth, which the floor carries on where they cross the picture's foot.
        stops = zip((0.15, 0.56, 0.86, 1), map(exact, (zenith, high, mix(low, high, 0.3), mix(horizon, low, 0.25))))
        self._picture = rect(0, 0, WIDTH, HORIZON + 2, gradient(*stops))

    def paint(self, *drawings):
        self._picture += "".join(drawings)

    def put(self, drawing, x, y, scale=1, flip=False, turn=0):
        self.paint(at(inward(x), y, drawing, scale, flip, turn))

    def place(self, *entries):
        """Puts several things, each given as the arguments of `put`."""
        for entry in entries:
            self.put(*entry)

    def clouds(self):
        """A pale bank along the horizon, and single clouds above it."""
        for top, opacity in ((150, 0.2), (70, 0.28)):
            heaps = "".join(puff(x, HORIZON, 190, top * self._rng.uniform(0.6, 1.2) + abs(x - WIDTH / 2) * 0.09, 13,
                                 int(x))
                            for x in spread(0, WIDTH, 8))
            self.paint(clipped(path(heaps, exact(self.climate.cloud), opacity), f"M0 0H{WIDTH}V{HORIZON}H0Z"))
        # Each chapter strews its own: a low row near the horizon and a high one, at uneven spacing.
        colour = mix(self.climate.cloud, self.climate.sky[1], 0.3)
        for row, (low, high, count, scale) in enumerate(((520, 660, 4, 1.0), (130, 320, 4, 1.5))):
            step = WIDTH / count
            for i in range(count):
                x = (i + 0.5 + row * 0.5 * self._rng.choice((-1, 1))) * step + self._rng.uniform(-0.3, 0.3) * step
                cloud = sky.cloud(colour, self._rng.randrange(8) + i)
                self.put(cloud, x, self._rng.uniform(low, high), scale * self._rng.uniform(0.8, 1.2), i % 2)

    def sea(self):
        self.paint(rect(0, HORIZON, WIDTH, LEDGE - HORIZON + 60, gradient(*map(exact, self.climate.sea[:3]))))
        for y, size in ((1030, 90), (1110, 130), (1200, 170)):
            self.paint(ground.swell(0, WIDTH, y, size, 0.11))
        for _ in range(16):
            x, y = self._rng.uniform(0, WIDTH), self._rng.uniform(HORIZON + 30, LEDGE)
            self.paint(f'<g opacity=".3">{at(x, y, drawn("ripple"), (y - 820) / 420)}</g>')

    def slope(self, crest, colour):
        """Ground under a curve, down to the ledge."""
        curve = spline(pairs(crest))
        d = trace(curve + [(curve[-1][0], LEDGE + 60), (curve[0][0], LEDGE + 60)])
        self.paint(at(0, -4, line(trace(curve, False), INK, 14, 0.05)),
                   path(d, gradient((0, tint(colour, 0.2)), (0.45, mix(colour, "#3C6860", 0.14)))),
                   path(d, ground.speckle()), line(trace(moved(curve, 0, 2), False), tint(colour, 0.35), 4, 0.6))

    def headland(self, outline, colour, shore, inland=False):
        """Land standing in the sea; the outline runs along the front from left to right, and then back."""
        top = spline(inward_points(pairs(outline)), closed=True)
        foot = trace(moved(top, 0, shore.height + 4))
        if not inland:
            self.paint(line(foot, exact(self.climate.shallows), 80, 0.35), line(foot, FOAM, 22, 0.85))
        self.paint(shore.draw(top, lambda x, y: shore.height), at(0, 9, path(trace(top), shade(colour, 0.25))),
                   path(trace(top), gradient(tint(colour, 0.25), colour)), path(trace(top), ground.speckle()))

    def strew(self, props, count, box, scale=1):
        places = [(self._rng.uniform(box[1], box[3]), x + self._rng.uniform(-20, 20))
                  for x in spread(box[0], box[2], count)]
        for y, x in sorted(places):
            self.put(self._rng.choice(props), x, y, scale * self._rng.uniform(0.85, 1.15))

    def ledge(self, colour, surface, fringe=None):
        """Hazes all that is painted so far, so that cards stand out, and lays the foreground.
        The surface is "planks", "flags" or "earth"; a `fringe` colour edges it with turf or snow."""
        self._ground = colour, surface
        haze = exact(self._haze())
        self.paint(rect(0, 0, WIDTH, HEIGHT, haze, opacity=HAZE),
                   ellipse(1024, 900, 1000, 520, radial((0.3, haze, 0.14), (1, haze, 0))),
                   rect(0, LEDGE - 40, WIDTH, 60, gradient((0, INK, 0), (1, INK, 0.16))))
        fill = gradient(colour, shade(colour, 0.24))
        if surface == "earth":
            edge = spline([(x, LEDGE - 8 + self._rng.uniform(-12, 10)) for x in spread(-40, WIDTH + 40, 9)])
            self._strewn = self._pebbles(colour)
            self.paint(path(trace(edge + [(WIDTH, HEIGHT + 9), (-40, HEIGHT + 9)]), fill), self._strewn)
        else:
            edge = [(-20, LEDGE), (WIDTH + 20, LEDGE)]
            self.paint(rect(0, LEDGE, WIDTH, HEIGHT - LEDGE, fill), self._surface(colour, surface, LEDGE_ROWS[surface]))
        self.paint(rect(0, LEDGE, WIDTH, HEIGHT - LEDGE, ground.speckle()),
                   line(trace(edge, False), fringe or tint(colour, 0.22), 14))
        if fringe:
            self.paint(line(trace(moved(edge, 0, 6), False), fringe, 28, dash="40 34 6 30 70 44"))

    def _surface(self, colour, surface, rows):
        """Rows of planks or flags, each given by its top and bottom; a row drawn before comes back the same."""
        draw = self._planks if surface == "planks" else self._flags
        for row in rows:
            if row not in self._rows:
                self._rows[row] = draw(colour, *row)
        return "".join(self._rows[row] for row in rows)

    def _planks(self, colour, top, bottom):
        dark = shade(colour, 0.5)
        result = line(f"M0 {bottom}H{WIDTH}", dark, 4, 0.6) + line(f"M0 {bottom + 4}H{WIDTH}", tint(colour), 2, 0.3)
        for x in range(self._rng.randrange(100, 500), WIDTH, 610):
            middle = (top + bottom) / 2
            result += (line(f"M{x} {top}V{bottom}", dark, 3, 0.5)
                       + line(f"M{x - 14} {middle - 12}h0m0 24h0", dark, 6, 0.5))
            result += line(f"M{x + 70} {middle}q90-14 190-2t170-4M{x + 150} {middle + 14}q70 6 150-2", dark, 2, 0.2)
        return result

    def _flags(self, colour, top, bottom):
        """Paving whose joints run towards the horizon."""

        def corner(x, y):
            return WIDTH / 2 + x * (y - HORIZON) / (LEDGE - HORIZON), y

        result = ""
        x = -WIDTH / 2 - self._rng.uniform(0, 100)
        while x < WIDTH / 2:
            right = x + self._rng.uniform(90, 170)
            slab = trace([corner(x, top), corner(right, top), corner(right, bottom), corner(x, bottom)])
            # Lower rows are shaded more, up to a limit that only the floor's nearest rows reach.
            tone = shade(tint(colour, self._rng.uniform(0.08, 0.22)), min((top - LEDGE) / 1300, 0.3))
            result += at(1, 3, plump(slab, shade(colour, 0.28), 9)) + plump(slab, tone, 9)
            x = right + 13 + abs(right) * 0.012
        return result

    def _pebbles(self, colour, top=LEDGE + 40, bottom=HEIGHT, count=46, size=1):
        result = ""
        for i in range(count):
            x, y = self._rng.uniform(0, WIDTH), self._rng.uniform(top, bottom)
            r = self._rng.uniform(5, 13) * size
            if i % 3 == 0:
                step, rise = 100 * size, 12 * size
                result += line(f"M{x:.0f} {y:.0f}q{step / 2:.0f}-{rise:.0f} {step:.0f} 0t{step:.0f} 0", tint(colour),
                               4 * size, 0.2)
            else:
                result += ellipse(x + 2, y + 3, r, r * 0.55, INK, 0.12) + ellipse(x, y, r, r * 0.55, tint(colour), 0.4)
        return result

    def floor_sprite(self):
        """The ground in front of the picture on an upright screen: the ledge's surface carried on downwards, nearer
        and so larger, from the colour of the picture's foot. The rows that cross the picture's foot carry on."""
        colour, surface = self._ground
        box = (0, HEIGHT, WIDTH, FLOOR_DEPTH)
        body = rect(*box, gradient(shade(colour, 0.24), shade(colour, 0.4)))
        if surface == "earth":
            body += self._strewn + self._pebbles(colour, HEIGHT, HEIGHT + FLOOR_DEPTH, 60, 1.8)
        else:
            body += self._surface(colour, surface, FLOOR_ROWS[surface])
        body += rect(*box, ground.speckle())
        return sprite(f"BackFloor_{self.number:02}", box, body, density=1 / 2)

    def _haze(self):
        return mix(self.climate.sky[1], self.climate.sky[2], 0.5)

    def sprite(self):
        return sprite(f"Back_{self.number:02}", (0, 0, WIDTH, HEIGHT), self._picture, pivot=(WIDTH / 2, HEIGHT))

    def sky_sprite(self):
        """The sky over the picture on an upright screen: the colour of the picture's top edge (the zenith under the
        haze), deepening upwards, and at its foot a veil of that colour that fades out over the picture's top, so that
        nothing drawn there ends at a hard line. It is smooth, so a few pixels serve."""
        top = mix(self._zenith, self._haze(), HAZE)
        deepening = gradient((0.1, exact(shade(top, SKY_DEEPENS))), (0.9, exact(top)))
        sky = rect(0, -SKY_HEIGHT, WIDTH, SKY_HEIGHT, deepening)
        veil = rect(0, 0, WIDTH, SKY_VEIL, gradient((0, exact(top), 1), (1, exact(top), 0)))
        return sprite(f"BackSky_{self.number:02}", (0, -SKY_HEIGHT, WIDTH, SKY_HEIGHT + SKY_VEIL), sky + veil,
                      density=1 / 32)
