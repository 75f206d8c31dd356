"""Small shapes that stand side by side on a table. Each function gives its cards bottom layer first."""

import math

from geometry import Card, bent, centred, flipped, mirrored, moved, turned
from strokes import along, arc, both, circle, inward, line, outward, row, rows, spots, woven


# Shapes that are their own mirror image, fit for the middle of a table.

def peak(height, rise=85):
    return rows(range(1, height + 1), rise)


def valley(height, rise=85):
    return flipped(peak(height, rise))


def funnel(height, rise=90):
    return rows(range(height, 0, -1), rise)


def diamond(width, rise=90):
    return rows([*range(1, width), *range(width, 0, -1)], rise)


def belted_diamond(width, rise):
    tips = [card for step in range(width - 1, 0, -1) for sign in (1, -1) for card in row(width - step, sign * step * rise)]
    return tips + row(width)


def hourglass(width, rise):
    return row(1) + [card for step in range(1, width) for sign in (1, -1) for card in row(step + 1, sign * step * rise)]


def wall(counts, rise=90):
    return rows(counts, rise)


def fan(count, step, radius):
    return inward(arc(count, radius, step))


def open_fan(count, step, radius):
    return outward(arc(count, radius, step))


def scallop(count, step, radius):
    return [Card(0, radius - 215, 90), Card(0, radius - 150)] + woven(arc(count, radius, step))


def shell(outer, inner):
    return inward(arc(outer, 310, 112 / outer)) + outward(arc(inner, 190, 130 / inner)) + [Card(0, 40, 90)]


def spray(height):
    return bent(rows(range(height, 0, -1), 95, 165)[::-1], 640)


def wreath(count, start=0):
    return woven(circle(count, 190, start))


def ring(count, start=0):
    return woven(circle(count, 212, start, turn=90)) + [Card(0, 0)]


def flower(count, radius):
    return woven(circle(count, radius, 180 / count * 2)) + [Card(0, 0)]


def sunburst(count, radius=180):
    return [Card(0, 0, 90), Card(0, 0)] + woven(circle(count, radius, 0))


def pinwheel(layers):
    blades = [Card(72, 106, 0)]
    return [card for layer in range(layers) for quarter in range(4)
            for card in turned(moved(blades, 12, 12), 90 * quarter - 45 * (layers - 1 - layer))]


def two_rosettes(*angles):
    return [Card(0, y, angle) for y in (150, -150) for angle in angles]


def column(count, step):
    return line((0, 0), (0, -step * (count - 1)), count)


def spindle(count, step):
    return outward(column(count, step))


def wheat(pairs):
    step = 270 / pairs
    return both(*[(66, -index * step, -28) for index in range(pairs)])[::-1] + [Card(0, 110)]


def fir(tiers):
    boughs = [(75 + 28 * tier, -tier * 270 / tiers, 40) for tier in reversed(range(tiers))]
    return [Card(0, -290)] + both(*boughs) + [Card(0, 95)]


def tulip():
    return both((0, -200), (125, -175, -55), (0, -60), (0, 150), (100, 115, -20), (0, 85))


def compass():
    return both((0, 0, 45), (0, 0), (125, 125, -45), (125, -125, 45), (190, 0, 90), (0, 190), (0, -190))


def saltire():
    return both((0, 0), (95, 95, -45), (95, -95, 45), (175, 175, -45), (175, -175, 45))


def cross():
    return both((0, 0, 45), (0, 110), (0, -110), (110, 0, 90), (0, 195), (0, -195), (195, 0, 90))


def chevrons(count):
    return both(*[place for index in range(count) for place in ((0, -index * 130 + 40), (120, -index * 130, 60))])


def gull():
    return both((0, -90), (95, -10, -50), (205, 50, -72), (315, 55, -100))


def heart():
    return both((0, 85), (90, 165, -50), (195, 165, 55), (235, 55, -5), (175, -55, -38), (90, -140, -45), (0, -195))


def lighthouse():
    return both((0, 190), (170, 190, 90), (0, 70), (70, -50), (0, -120), (140, -195), (0, -195))


def anchor():
    flukes = moved(outward(arc(7, 270, 24, middle=180, turn=90)), 0, 45)
    return both((0, -120), (0, 30), (105, 100, 90), (0, 190)) + flukes


def umbrella():
    return both((0, -200), (0, -80), (0, 40)) + moved(woven(arc(7, 290, 21)), 0, -100)


def bow():
    return both((85, -135, 25), (215, 95, -65), (215, -25, -105), (120, 30, 90), (0, 30))


def crown():
    return both((225, 90, -16), (0, 150), (185, -10, -10), (0, 30), (100, -70), (205, -175, 90), (0, -175, 90))


def goblet():
    return both((0, -225, 90), (0, -120), (0, 10), (85, 75, -18), (165, 170, -18), (0, 185))


def lantern():
    return both((0, 225, 90), (0, -225, 90), (72, 106), (72, -106), (145, 0), (0, 0))


def window():
    return both((145, 190), (145, -190), (0, 0), (0, 215, 90), (0, -215, 90), (160, 0))


def crab():
    legs = both((215, -150, 50), (250, -40, 85), (190, 90, -40), (225, 190, 15))
    return legs + both((110, -30), (0, 30), (0, -90, 90))


def jellyfish():
    return both((165, -190, 14), (0, -200), (150, -70, 6), (0, -80)) + moved(inward(arc(5, 200, 30)), 0, -20)


def butterfly():
    return both((215, 150, -40), (190, -160, 45), (215, 40, -80), (115, 70, -35), (105, -90, 35), (0, 0))


def dinghy():
    sail = both((0, 195), (70, 105), (140, 15), (0, 15))
    return sail + both((0, -215, 90), (130, -205, -80), (245, -160, -55))


# Shapes that lean one way. They are drawn for the right-hand side; the left gets their mirror image.

def wing(count, step):
    return arc(count, 230, step, middle=50)[::-1]


def plume(count):
    return arc(count, 430, 56 / count, middle=75, turn=60)


def bracket(count):
    return woven(arc(count, 330, 68 / (count - 1), middle=90))


def crescent(count):
    return outward(arc(count, 205, 150 / (count - 1), middle=90, turn=90))


def stairs(count, run=60):
    return line((run * (count - 1), 380), (0, 0), count)


def double_stairs(count):
    return moved(stairs(count, 40), 145) + stairs(count, 40)


def arrow(count):
    return outward([Card(-abs(index - (count - 1) / 2) * 70, -index * 380 / (count - 1)) for index in range(count)])


def spearhead(height):
    return turned(peak(height, 100), -90)


def trumpet(height):
    return turned(peak(height, 100), 90)


def leaning(shape, degrees):
    return turned(shape, -degrees)


def twist(count):
    return line((0, 360), (0, 0), count, -60, 0)


def braid(count):
    return [Card(38 * (-1) ** index, -index * 350 / (count - 1), -22 * (-1) ** index) for index in range(count)]


def seaweed(count):
    return outward(along(lambda t: (55 * math.sin(2 * math.pi * t), 350 * t), count, turn=90))


def curl(count):
    def spiral(t):
        radius, angle = 215 - 130 * t, math.radians(-100 + 350 * t)
        return radius * math.cos(angle), radius * math.sin(angle)
    return along(spiral, count, turn=90)


def sprig(pairs):
    return turned(wheat(pairs), -14)


def two_fans(count):
    hand = centred(arc(count, 200, 17))
    return moved(hand, 0, 150) + moved(flipped(hand), 0, -150)


def sail(height):
    return [Card(index * 140 - step * 30, -step * 110) for step in range(height) for index in range(step + 1)]


def fishlet():
    return spots((150, 75, -45), (150, -75, 45), (60, 0, 90), (-50, 72, 100), (-50, -72, 80), (-150, 0, 90))


UPRIGHT = {
    "peak": [peak(2), peak(3), peak(3, 120), peak(4), peak(4, 120), peak(5)],
    "valley": [valley(3, 110), valley(4, 100)],
    "funnel": [funnel(3, 110), funnel(4, 110)],
    "diamond": [diamond(2, 120), diamond(3), diamond(4, 66)],
    "belted diamond": [belted_diamond(2, 130), belted_diamond(3, 92), belted_diamond(4, 66)],
    "hourglass": [hourglass(2, 140), hourglass(3, 92)],
    "wall": [wall((2, 3, 2), 120), wall((3, 2, 3), 120), wall((2, 3, 2, 3), 110), wall((3, 4, 3, 4), 110)],
    "tower": [wall((2, 1, 2), 130), wall((1, 2, 1, 2), 120), wall((2, 1, 2, 1, 2), 95), wall((1, 2, 1, 2, 3), 95)],
    "fan": [fan(3, 22, 240), fan(5, 19, 240), fan(7, 18, 240), fan(9, 17, 240)],
    "open fan": [open_fan(5, 22, 260), open_fan(7, 20, 250), flipped(open_fan(7, 20, 250))],
    "scallop": [scallop(5, 22, 290), scallop(7, 21, 300), scallop(9, 21, 300)],
    "shell": [shell(5, 3), shell(7, 5)],
    "spray": [spray(3), spray(4), flipped(spray(3))],
    "wreath": [wreath(8), wreath(8, 45), wreath(10, 36)],
    "ring": [ring(8), ring(8, 45), ring(10, 36)],
    "flower": [flower(6, 150), flower(8, 145), flower(12, 150)],
    "sunburst": [sunburst(6, 160), sunburst(8)],
    "pinwheel": [pinwheel(1) + [Card(0, 0)], pinwheel(2), pinwheel(3)],
    "two rosettes": [two_rosettes(60, -60, 0), two_rosettes(90, 0)],
    "column": [column(3, 110), column(4, 100), column(5, 90), column(6, 76)],
    "spindle": [spindle(3, 140), spindle(5, 92)],
    "wheat": [wheat(2), wheat(3), wheat(4)],
    "fir": [fir(2), fir(3), fir(4)],
    "chevrons": [chevrons(2), chevrons(3), flipped(chevrons(3))],
    **{shape.__name__: [shape()] for shape in (tulip, compass, saltire, cross, gull, heart, lighthouse, anchor,
                                               umbrella, bow, crown, goblet, lantern, window, crab, jellyfish,
                                               butterfly, dinghy)},
}

SIDEWAYS = {
    "wing": [wing(4, 22), wing(6, 18), wing(8, 15), flipped(wing(6, 18))],
    "plume": [plume(5), plume(7), flipped(plume(6))],
    "bracket": [bracket(5), bracket(7)],
    "crescent": [crescent(5), crescent(7), mirrored(crescent(5))],
    "stairs": [stairs(4), stairs(6, 45), flipped(stairs(5))],
    "double stairs": [double_stairs(4), double_stairs(5)],
    "arrow": [arrow(5), arrow(7), mirrored(arrow(7))],
    "spearhead": [spearhead(2), spearhead(3), spearhead(4)],
    "trumpet": [trumpet(3), trumpet(4)],
    "leaning peak": [leaning(peak(2), 20), leaning(peak(3), 20), leaning(peak(3), -20), leaning(valley(3), 25)],
    "kite": [leaning(diamond(2, 110), 25), leaning(diamond(3, 80), 25), leaning(belted_diamond(3, 85), -25)],
    "twist": [twist(5), twist(7)],
    "braid": [braid(5), braid(7)],
    "seaweed": [seaweed(5), seaweed(7)],
    "curl": [curl(8), curl(10)],
    "sprig": [sprig(2), sprig(3)],
    "two fans": [two_fans(3), two_fans(4), two_fans(5)],
    "sail": [sail(3)],
    "fishlet": [fishlet(), mirrored(fishlet())],
}
