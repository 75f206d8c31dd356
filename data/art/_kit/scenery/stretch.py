"""One chapter's stretch of the map: an island between two straits, with the road running over it.

Coordinates are the chapter's own, y down from the top of the map. Calls may come in any order: each paints on
its own layer, and props are sorted by depth. Lay out the land first, then place props, and scatter last.
"""

import json
import math
import random
from collections import defaultdict
from pathlib import Path

from . import ground, sky
from .animals import flock, shoal
from .bridges import boardwalk, strait_bridge
from .climate import CLIMATES
from .colour import FOAM, PLANK, SAND, exact, mix, shade, tint
from .curves import Region, blob, bounds, lerp, moved, pairs, ramp, ribbon, runs, spline, spread
from .svg import at, clipped, define, ellipse, gradient, line, path, radial, rect, sprite, trace

WIDTH, HEIGHT = 4096, 1536
HORIZON = 440
BEYOND = 1792  # How far sky and sea go on above and below the map.
BRIDGE_Y = 860  # Where the road crosses from one chapter to the next.
_TILE = 1024
_BLEED = 4  # Tiles overlap by this much on every side, so that filtering never shows a seam.
_BLEND = 640  # How far a neighbour's sky and sea reach in.
_RISEN = 700  # Props standing further back than this may reach up past the top of the map.
_ISLAND_LAYERS = "surf behind shore land road".split()


def _flip(point):
    return point[0], HEIGHT - point[1]


def _rolling(outline):
    """Gives the far edge of the land a gentle rise and fall."""
    return [(x, y - (1 - ramp(y, 560, 640)) * (8 + 12 * math.sin(x / 105) + 7 * math.sin(x / 47))) for x, y in outline]


class Stretch:
    def __init__(self, number):
        plan = json.loads((Path(__file__).parents[3] / "map" / f"chapter_{number:02}.json").read_text())
        self.number, self.climate = number, CLIMATES[number]
        self.buildings = plan["buildings"]
        self.sites = [_flip(building["foot"]) for building in self.buildings]
        self._rng = random.Random(number)
        self._layers = dict.fromkeys(["sky", "far", "sea", "shallows", *_ISLAND_LAYERS, "air"], "")
        self._props = []
        self._coastline = ""
        self._lands, self._shores = [], []
        self._unfit = []  # Parts of the land where nothing may stand: water, crops, rock faces.
        self._taken = defaultdict(list)  # Circles on the ground, by column.
        self._kept_clear = defaultdict(list)  # Circles that no prop may even overlap from in front.
        self._lay_out([_flip(point) for point in plan["levels"] + [plan["end_point"]]])

    def _lay_out(self, stops):
        west = [(200, BRIDGE_Y)] if self.number > 1 else []
        east = [(WIDTH - 200, BRIDGE_Y)] if self.number < len(CLIMATES) else []
        self._road = spline(west + stops + east, step=12)
        for x, y in self._road[::2]:
            self._reserve(self._kept_clear, x, y, 36)
        for x, y in stops:
            self._reserve(self._kept_clear, x, y + 8, 66)
        for x, y in self.sites:
            for dx in (-90, 0, 90):
                self._reserve(self._kept_clear, x + dx, y - 5, 72)

    @staticmethod
    def _reserve(circles, x, y, radius):
        for column in range(int(x - radius - 140) // 100, int(x + radius + 140) // 100 + 1):
            circles[column].append((x, y, radius))

    def paint(self, layer, *drawings):
        """Adds to "sky", "far" (on the horizon), "sea", "behind" (the land), "land", or "air" (over everything)."""
        self._layers[layer] += "".join(drawings)

    # The land.

    def land(self, outline, colours, shore, lip=None, inland=False):
        """An island or, `inland`, a plateau. The outline is a curve, or the text of points along the front from left
        to right and then back; `colours` are the far and the near ground."""
        if isinstance(outline, str):
            outline = _rolling(spline(pairs(outline), closed=True))

        def height(x, y):
            if inland:
                return shore.height
            by_the_bridge = lerp(min(shore.height, 70), shore.height, ramp(min(x, WIDTH - x), 260, 700))
            return by_the_bridge * lerp(0.3, 1, ramp(y, 520, 860))

        foot = [(x, y + height(x, y)) for x, y in outline]
        if inland:
            self.paint("land", path(trace(moved(foot, 12, 10)), "#1B3048", 0.16), shore.draw(outline, height))
            self._unfit.append(_Face(Region(outline), Region(foot)))
        else:
            self._surf(foot)
            far_side = "".join(trace(run, False) for run in runs(outline + outline[:1], lambda p, q: q[0] <= p[0]))
            self.paint("surf", line(far_side, FOAM, 40, 0.85), line(far_side, tint(shore.colour), 22))
            self.paint("shore", shore.draw(outline, height))
            self._lands.append(Region(outline))
            self._coastline += trace(outline)
            self._shores.append(Region(foot))
        self._turf(outline, colours, lip or mix(colours[1], "#1E5040", 0.3))

    def _turf(self, outline, colours, lip):
        d = trace(outline)
        left, top, right, bottom = bounds(outline)
        light, dark = tint(colours[0], 0.25), shade(colours[1], 0.25)
        swells = ""
        for i in range(int((right - left) * (bottom - top) / 60000)):
            x, y = self._rng.uniform(left, right), self._rng.uniform(top + 60, bottom)
            w, h = self._rng.uniform(220, 420), self._rng.uniform(70, 130)
            tone, strength = (dark, 0.2) if i % 3 == 0 else (light, 0.5)
            knoll = f"M{x - w:.0f} {y + h:.0f}c{w * 0.6:.0f} {-h * 1.9:.0f} {w * 1.2:.0f} {-h * 1.9:.0f} {2 * w:.0f} 0Z"
            swells += path(knoll, gradient((0, tone, strength), (0.8, tone, 0)))
        fringe = "".join(trace(moved(run, 0, 6), False) for run in runs(outline, lambda p, q: q[0] > p[0]))
        self.paint("land", line(fringe, "#2E2A52", 34, 0.12), line(fringe, lip, 14),
                   line(fringe, lip, 22, dash="14 26 2 24 30 30"), path(d, gradient(*colours)), clipped(swells, d),
                   path(d, ground.speckle()), line(d, light, 4, 0.45))

    def _surf(self, foot):
        d, water = trace(foot), exact(self.climate.shallows)
        self.paint("shallows", at(0, 14, line(d, water, 210, 0.25) + line(d, water, 120, 0.5)))
        self.paint("surf", at(0, 12, line(d, FOAM, 30, dash="24 44 6 34")), at(0, 4, line(d, FOAM, 30)),
                   at(0, 46, line(d, FOAM, 4, 0.5, "90 30 20 40")))

    def beach(self, x, y, rx, ry, colour=SAND):
        """Sand at sea level, under the foot of the shore."""
        outline = blob(x, y, rx, ry, 0.07)
        self._surf(outline)
        self._shores.append(Region(outline))
        d = trace(outline)
        self._layers["shore"] = (at(0, 8, path(d, shade(colour, 0.12))) + path(d, gradient(colour, tint(colour, 0.4)))
                                 + path(d, ground.speckle()) + self._layers["shore"])

    def hills(self, x0, x1, base, heights, colour, trees=(), count=0):
        """A range that rises behind the land, with small trees along it."""
        crest = sky.skyline(x0, x1, base, heights)
        foot = spline([(x1, base), (x1 - 6, base + 20), (x1 - 150, base + 44), (x1 - 230, base + 84),
                       (x1 - 420, base + 150), (x0 + 420, base + 150), (x0 + 230, base + 84), (x0 + 150, base + 44),
                       (x0 + 6, base + 20), (x0, base)])
        d, strand = trace(crest + foot), trace(foot[2:-2], False)
        self.paint("shallows", line(strand, exact(self.climate.shallows), 60, 0.35))
        self.paint("behind", at(0, 7, line(strand, FOAM, 18, 0.8)), at(0, 4, line(strand, mix(colour, SAND, 0.7), 12)),
                   at(4, -4, path(trace(crest), "#1B3048", 0.06)),
                   path(d, gradient(tint(colour, 0.12), shade(colour, 0.12))), path(d, ground.speckle()))
        self._shores.append(Region(crest + foot))
        copses = [(self._rng.randrange(10, len(crest) - 10), self._rng.uniform(14, 56)) for _ in range(count // 3)]
        places = [(crest[i + step][1] + drop + self._rng.uniform(-8, 8), crest[i + step][0])
                  for i, drop in copses for step in range(-2, self._rng.randrange(0, 4))]
        self.paint("behind",
                   *(at(x, y, self._rng.choice(trees), self._rng.uniform(0.28, 0.42)) for y, x in sorted(places)))
        self.paint("behind", path(d, exact(self.climate.sky[2]), 0.2))

    def patch(self, x, y, rx, ry, colour, paved=False):
        """Ground of another colour: a square, a yard, a drift of flowers."""
        d = trace(blob(x, y, rx, ry))
        if paved:
            self.paint("land", at(0, 3, path(d, shade(colour, 0.2))), path(d, colour), path(d, ground.cobbles()))
        else:
            drift = ellipse(x, y, rx * 1.2, ry * 1.2, radial((0.4, colour, 0.75), (1, colour, 0)))
            self.paint("land", clipped(drift, self._coastline))

    def lawn(self, x, y, rx, ry, colours):
        """Turf on sand or paving."""
        self._turf(blob(x, y, rx, ry, 0.08), colours, shade(colours[1], 0.15))

    def hedge(self, course, colour):
        self.paint("land", ground.hedge(pairs(course), colour))
        for x, y in spline(pairs(course), step=30):
            self._reserve(self._taken, x, y, 24)

    def field(self, corners, colours, dotted=False, rows=9):
        self.paint("land", ground.field(pairs(corners), colours, dotted, rows))
        self._unfit.append(Region(pairs(corners)))

    def pond(self, x, y, rx, ry, colour, bank, shining=False):
        outline = blob(x, y, rx, ry)
        self.paint("land", ground.pool(outline, colour, bank, shining))
        self._unfit.append(Region(outline))

    def river(self, course, widths, colour, bank, shining=False):
        outline = ribbon(spline(pairs(course)), widths)
        self.paint("land", ground.pool(outline, colour, bank, shining))
        self._unfit.append(Region(outline))

    def road(self, colour="#F6E2B2", edge="#CFA66C", paved=False, bridge=PLANK):
        """The road, with planks wherever it leaves dry ground, and a clearing at each building site."""
        for x, y in self.sites:
            if self._is_dry(x, y):
                yard = trace(blob(x + 4, y + 2, 132, 42, 0.08))
                self.paint("road", path(yard, mix(colour, edge, 0.3), 0.75), path(yard, ground.cobbles()))
        d = trace(self._road, False)
        self.paint("road", at(0, 3, line(d, "#1B4048", 76, 0.1)), at(0, -2, line(d, edge, 62)),
                   at(0, 2, line(d, colour, 56)), line(d, ground.cobbles(), 56) if paved else "",
                   at(0, 2, line(d, edge, 9, dash="0 24")))
        inland = [p for p in self._road if 260 < p[0] < WIDTH - 260]
        for span in runs(inland, lambda p, q: not all(self._is_dry(p[0] + dx, p[1]) for dx in (-26, 0, 26))):
            self.paint("road", boardwalk(span, bridge))

    def _is_dry(self, x, y):
        return any((x, y) in land for land in self._lands) and not any((x, y) in region for region in self._unfit)

    def _is_sea(self, x, y):
        return not any((x, y) in region for region in self._lands + self._shores)

    # What stands on it.

    def put(self, drawing, x, y, scale=1, flip=False, turn=0):
        self._props.append((y, x, at(x, y, drawing, scale, flip, turn)))
        self._reserve(self._taken, x, y, getattr(drawing, "radius", 80) * scale)

    def place(self, *entries):
        """Puts several things, each given as the arguments of `put`, and keeps the view of them clear."""
        for entry in entries:
            self.put(*entry)
            self._reserve(self._kept_clear, entry[1], entry[2] - 10, 14)

    def offshore(self, *things):
        """Spreads things over the sea below the map, which only a tall window shows."""
        for i, x in enumerate(spread(500, WIDTH - 500, 6)):
            self.put(things[i % len(things)], x, HEIGHT + 320 + (i * 5 + self.number) % 6 * 190, 1.35, i % 2)

    def row(self, drawing, start, end, count, scale=1):
        for x, y in zip(spread(start[0], end[0], count), spread(start[1], end[1], count)):
            if self._has_room(drawing, x, y, scale, 0.3):
                self.put(drawing, x, y, scale)

    def scatter(self, props, count, box=(200, 500, WIDTH - 200, 1300), scale=1, spacing=1, afloat=False):
        """Strews up to `count` props over the free dry ground in box = (x0, y0, x1, y1), the farther the smaller.
        With a `spacing` under 1 they crowd into each other, as trees do in a wood."""
        fits = self._is_sea if afloat else self._is_dry
        for _ in range(count * 12):
            x, y = self._rng.uniform(box[0], box[2]), self._rng.uniform(box[1], box[3])
            chosen = self._rng.choice(props)
            size = scale * lerp(0.62, 1, ramp(y, 480, 1050)) * self._rng.uniform(0.85, 1.12)
            reach = chosen.radius * size * 0.8
            around = [(x - reach, y), (x + reach, y), (x, y + 14), (x, y - (60 if afloat else 8))]
            if all(fits(*point) for point in around) and self._has_room(chosen, x, y, size, spacing):
                self.put(chosen, x, y, size)
                count -= 1
                if count == 0:
                    return

    def _has_room(self, prop, x, y, scale, spacing):
        radius, column = prop.radius * scale, int(x) // 100
        if any(math.hypot(x - a, (y - b) * 1.7) < (radius + r) * spacing for a, b, r in self._taken[column]):
            return False
        behind_a_roof = any(abs(x - a) < 130 and 0 < b - y < 230 for a, b in self.sites if b > BRIDGE_Y)
        if behind_a_roof and prop.height * scale > 45:
            return False
        top = y - max(0, prop.height * scale - radius)
        return not any(math.hypot(x - a, b - min(y - radius * 0.5, max(top, b))) < radius * 0.8 + r
                       for a, b, r in self._kept_clear[column])

    def weather(self, clouds=9, birds=True):
        """Clouds over the horizon and all the way up."""
        colour = self.climate.cloud
        step = (WIDTH - 520) / max(1, clouds - 1)
        for i, x in enumerate(spread(260, WIDTH - 260, clouds)):
            y = self._rng.uniform(90, 330)
            x += self._rng.uniform(-0.35, 0.35) * step
            self.paint("sky", at(x, y, sky.cloud(colour, i + self.number), 1.25 - y / 520, i % 2))
        for i in range(clouds * 2):
            x, y = 380 + (i * 1373 + self.number * 577) % (WIDTH - 760), -60 - i * (BEYOND - 200) / (clouds * 2)
            self.paint("sky", at(x, y, sky.cloud(colour, i), self._rng.uniform(1.2, 2.1), i % 2))
            if birds and i % 4 == 0:
                self.paint("sky", at(WIDTH - x - 100, y + 120, flock()))

    # The finished pictures.

    def sprites(self):
        self._open_sea()
        above = self._wash(_sky) + self._layers["sky"] + self._layers["far"]
        below = self._wash(_sea) + self._layers["sea"]
        shallows = clipped(self._layers["shallows"], f"M0 {HORIZON}H{WIDTH}V{HEIGHT + _BLEED}H0Z")
        layers = shallows + "".join(self._layers[name] for name in _ISLAND_LAYERS)
        props = sorted(self._props)
        bridges = "".join(at(x, BRIDGE_Y, strait_bridge(self.climate, CLIMATES[neighbour]))
                          for x, neighbour in self._neighbours() if neighbour in CLIMATES)
        scenery = f'<use href="#{define("g", "", above + below + layers + bridges)}"/>'
        result = []
        for i, x in enumerate(range(0, WIDTH, _TILE)):
            near = "".join(drawing for _, a, drawing in props if x - 500 < a < x + _TILE + 500)
            box = (x - _BLEED, -_BLEED, _TILE + 2 * _BLEED, HEIGHT + 2 * _BLEED)
            result.append(sprite(f"MapLand_{self.number:02}_{i + 1}", box, scenery + near + self._layers["air"]))
        # What rises from the back of the island (a summit, its smoke and glow, a tall tree) goes on in the sky above
        # the land's tiles, so that a tall window shows it whole and the sky's shade carries on across the edge.
        risen = self._layers["behind"] + "".join(drawing for y, _, drawing in props if y < _RISEN)
        deep = "".join(drawing for y, _, drawing in props if y > HEIGHT - 100)
        for name, y, drawing in (("MapSky", -BEYOND, above + risen), ("MapSea", HEIGHT, below + deep)):
            box = (-_BLEED, y, WIDTH + 2 * _BLEED, BEYOND)
            result.append(sprite(f"{name}_{self.number:02}", box, drawing + self._layers["air"], density=0.375))
        return result

    def _neighbours(self):
        return (0, self.number - 1), (WIDTH, self.number + 1)

    def _open_sea(self):
        rows = [(y, 128) for y in range(1210, 1600, 64)] + [(y, 256) for y in range(1680, HEIGHT + BEYOND, 130)]
        self.paint("sea", *(ground.swell(0, WIDTH, y, size, 0.13) for y, size in rows))
        for i, y in enumerate(spread(HORIZON + 20, HEIGHT + BEYOND, 150)):
            x = 70 + (i * 0.618 + self._rng.uniform(0, 0.04)) % 1 * (WIDTH - 140)
            if self._is_sea(x, y) and self._is_sea(x, y - 60):
                self.paint("sea", ground.wavelet(x, y, min(1.3, 0.1 + y / 1500)))
        self.scatter([shoal()], 14, (160, HEIGHT + 60, WIDTH - 160, HEIGHT + BEYOND), 1.5, afloat=True)

    def _wash(self, paint):
        """The sky or the sea. Both chapters at a border paint the same half-and-half mixture there."""
        result = paint(self.climate, -20, WIDTH + 40)
        for x, neighbour in self._neighbours():
            if neighbour in CLIMATES:
                stops = ((t, "#fff", round(ramp(1 - t if x == 0 else t, 0, 1), 3)) for t in spread(0, 1, 9))
                fade = rect(x - _BLEND, -BEYOND, 2 * _BLEND, HEIGHT + 2 * BEYOND, gradient(*stops, towards=(1, 0)))
                other = paint(CLIMATES[neighbour], x - _BLEND, 2 * _BLEND)
                result += f'<g mask="url(#{define("mask", "", fade)})">{other}</g>'
        return result


class _Face:
    """The wall of a plateau: inside its foot but not on its top."""

    def __init__(self, top, foot):
        self._top, self._foot = top, foot

    def __contains__(self, point):
        return point in self._foot and point not in self._top


def _column(x, width, top, bottom, levels, colours):
    stops = (((y - top) / (bottom - top), exact(colour)) for y, colour in zip(levels, colours))
    return rect(x, top, width, bottom - top, gradient(*stops))


def _sky(climate, x, width):
    return _column(x, width, -BEYOND, HORIZON + 2, (-1100, 130, 320, HORIZON), climate.sky)


def _sea(climate, x, width):
    return _column(x, width, HORIZON, HEIGHT + BEYOND, (HORIZON, 760, 1300, 2100), climate.sea)
