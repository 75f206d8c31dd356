"""Shapes that fill a whole table. Each function gives its cards bottom layer first."""

import math

from geometry import Card, bent, centred, flipped, mirrored, moved, turned
from strokes import PITCH, along, arc, both, circle, inward, line, outward, row, rows, spots, with_mirror, woven


def mountains(heights, spacing, rise=85, pitch=PITCH):
    """Peaks that stand on one ground line, `spacing` cards apart, and share the cards where they meet."""
    places = set()
    for index, height in enumerate(heights):
        middle = (index - (len(heights) - 1) / 2) * spacing
        places |= {(level, middle + card.x) for level in range(height) for card in row(height - level, pitch=1)}
    return [Card(x * pitch, level * rise) for level, x in sorted(places, reverse=True)]


def rainbow(counts, radius):
    return bent(rows(counts, 95, 156), radius)


def lattice(counts, rise):
    """Three rows: the middle one holds the outer two together."""
    outer, middle = counts
    return row(outer, rise, 150) + row(outer, -rise, 150) + row(middle, 0, 150)


def sine(count, crests, height, run, width=1220):
    return woven(along(lambda t: (width * (t - 0.5), height * math.cos(2 * math.pi * crests * (t - 0.5))), count), run)


def waves(count, crests, run):
    wave = sine(count, crests, 42, run)
    return moved(wave, 0, 140) + moved(wave, 0, -140)


def ripples(count, crests, run):
    wave = sine(count, crests, 36, run)
    return moved(wave, 0, 155) + moved(flipped(wave), 0, -155)


def serpent(count, crests, run):
    return sine(count, crests, 150, run, 1180)


def zigzag(teeth, run):
    count = 2 * teeth * run + 1
    return woven([Card(1280 * index / (count - 1), -380 * abs(index % (2 * run) - run) / run)
                  for index in range(count)], run)


def oval(count, run, heart):
    def rim(t):
        return 590 * math.sin(2 * math.pi * t), 222 * math.cos(2 * math.pi * t)
    return woven(along(rim, count, turn=90, closed=True), run) + centred(heart)


def eye(count, pupil):
    lid = moved(woven(arc(count, 1000, 70 / (count - 1), turn=90), 2), 0, -775)
    return lid + flipped(lid) + both((620, 0, 90)) + centred(pupil)


def infinity(count):
    loop = along(lambda t: (600 * math.sin(math.pi * t), 205 * math.sin(2 * math.pi * t)), count + 2, turn=90)[1:-1]
    return with_mirror(woven(loop, 2)) + [Card(0, 0)]


def sunrise(rays):
    sky = woven(arc(rays, 365, 150 / (rays - 1)))
    return sky + inward(arc(5, 140, 36)) + both((620, -15, 90), (540, -15, 90))


def peacock(feathers):
    return woven(arc(feathers, 900, 76 / (feathers - 1))) + woven(arc(feathers - 4, 670, 66 / (feathers - 5)))


def lotus():
    petals = [card for degrees in (76, 38, 0) for card in turned(spots((0, 210), (0, 310), (0, 410)), -degrees)]
    return both((0, 40, 90), (0, 100)) + with_mirror(petals + spots((470, 300, -58), (560, 355, -58)))


def garland(swags, count):
    width = 1300 / swags
    swag = along(lambda t: ((width - 190) * (t - 0.5), -230 * math.sin(math.pi * t)), count)
    swag = inward([Card(card.x, card.y, card.rot / 3) for card in swag])
    hooks = row(swags - 1, 120, width)
    return [card for hook in row(swags, 0, width) for card in moved(swag, hook.x)] + hooks


def bridge(arches):
    span = 1240 / arches
    piers = [card for pier in row(arches + 1, 0, span) for card in line((pier.x, 70), (pier.x, -190), 3)]
    return woven(row(4 * arches + 1, 200, span / 4, 90), 2) + piers


def ship():
    sail = rows((1, 2), 140)
    sails = moved(sail, -335, 175) + moved(sail, 335, 175) + moved(rows((1, 2, 2), 110), 0, 200)
    return sails + moved(woven(arc(11, 2000, 3.4, middle=180, turn=90)), 0, 1770)


def steamer():
    funnels = both((140, 195), (140, 110))
    return funnels + row(5, 10) + row(8, -95) + both((590, -130, -35), (420, -225, 90), (210, -225, 90), (0, -225, 90))


def fish():
    body = [Card(x, card.x, 90) for x, count in ((250, 1), (140, 2), (20, 3), (-110, 4), (-240, 3), (-360, 2), (-480, 1))
            for card in row(count)]
    return spots((560, 170, -40), (560, -170, 40), (470, 85, -50), (470, -85, 50), (370, 0, 90)) + body


def dragonfly(count):
    upper = line((110, 60), (600, 190), count, -75)
    lower = line((110, -100), (480, -200), count - 1, 75)
    return with_mirror(woven(upper, 2) + woven(lower, 2)) + line((0, -195), (0, 195), 4)


def moth():
    wing = moved(turned(rows((1, 2, 3, 4), 125), 90), 130)
    return with_mirror(wing + spots((620, 140, 90), (620, -140, 90))) + both((0, 120), (0, -120), (0, 0))


def eagle(feathers):
    upper = line((150, 40), (610, 180), feathers, 5, 55)
    lower = line((150, -120), (470, -40), feathers - 2, 5, 40)
    return with_mirror(lower + woven(upper, 2)) + both((55, -185, 18), (0, -50), (0, 150))


def tiara():
    return bent(mountains((2, 3, 4, 3, 2), 1.5, 90, 150), -2600)


def castle():
    towers = [card for x in (-560, 560) for card in moved(rows((1, 2, 1, 2), 125), x, 185)]
    return towers + moved(rows((1, 2, 3), 95), 0, 195) + both((280, 20)) + row(4, -95) + row(5, -190)


def temple(columns):
    roof = moved(inward(arc(9, 2600, 3, turn=90)), 0, -2370)
    return roof + [card for foot in row(columns, 0, 1080 / (columns - 1)) for card in line((foot.x, 60), (foot.x, -190), 3)]


def scales():
    pan = moved(outward(arc(5, 200, 24, middle=180)), 450, 10)
    beam = woven(row(7, 215, 150, 90))
    return beam + with_mirror(spots((450, 90)) + pan) + both((0, 90), (0, -40), (70, -190))


def necklace(count, pendant):
    beads = moved(woven(arc(count, 1000, 74 / (count - 1), middle=180), 2), 0, 975)
    return beads + moved(centred(pendant), 0, -175)


def chain(links):
    link = woven(circle(8, 175, 0, turn=90))
    rings = [card for place in row(links, 0, 480) for card in moved(link, place.x)]
    return rings + row(links - 1, 0, 480, 90)


def key():
    bow = moved(woven(circle(10, 205, 90, turn=90)), -420)
    return bow + woven(line((-90, 0), (610, 0), 7, 90)) + spots((610, -120), (610, -195), (380, -120), (380, -195))


LETTERS = {
    "A": both((0, -70, 90), (135, -185, 16), (90, -30, 16), (50, 110, 16), (0, 195)),
    "E": spots((-110, -150), (-110, 150), (-110, 0), (-40, 228, 90), (-40, -228, 90), (20, 0, 90), (80, 228, 90),
               (80, -228, 90)),
    "H": both((0, 0, 90), (135, 0), (135, 100), (135, -100), (135, 195), (135, -195)),
    "I": both((0, 0), (0, 120), (0, -120), (0, 228, 90), (0, -228, 90)),
    "L": spots((-90, 195), (-90, 70), (-90, -55), (-90, -180), (0, -228, 90), (90, -228, 90)),
    "M": both((0, -10), (85, 110, -28), (185, 190), (185, 60), (185, -70), (185, -195)),
    "N": spots((0, 0, 30), (-65, 110, 30), (65, -110, 30), (-150, 195), (150, -195), (-150, 30), (150, -30),
               (-150, -135), (150, 135), (-150, -195), (150, 195)),
    "O": both((110, 160, 35), (110, -160, -35), (145, 0), (0, 228, 90), (0, -228, 90)),
    "S": spots((0, 0, 70), (-115, 100, 15), (115, -100, 15), (-40, 200, -70), (40, -200, -70), (90, 195, 70),
               (-90, -195, 70)),
    "T": both((0, 228, 90), (115, 228, 90), (0, 100), (0, -50), (0, -195)),
    "U": both((0, -228, 90), (105, -165, -35), (140, -40), (140, 80), (140, 195)),
    "V": both((0, -195), (50, -90, -15), (95, 50, -15), (135, 185, -15)),
    "W": both((0, 20), (75, -100, 22), (135, -190), (165, -70, -10), (190, 60, -10), (210, 180, -10)),
    "X": both((0, 0), (72, 105, -30), (72, -105, 30), (125, 180, -30), (125, -180, 30)),
}


def word(text):
    pitch = 1470 / len(text) if len(text) > 2 else 620
    return [card for letter, place in zip(text, row(len(text), 0, pitch))
            for card in moved(centred(LETTERS[letter]), place.x)]


PICTURES = {
    "three peaks": [mountains((4, 4, 4), 3), mountains((3, 3, 3), 3), mountains((3, 5, 3), 3), mountains((4, 2, 4), 3),
                    mountains((3, 4, 3), 3.5, 110)],
    "icicles": [flipped(mountains((4, 4, 4), 3, 100)), flipped(mountains((3, 5, 3), 3)),
                flipped(mountains((3, 3, 3, 3), 2, 120))],
    "range": [mountains((5, 5), 4), mountains((4, 4), 4, 110), mountains((3, 3, 3, 3), 2, 130), mountains((7,), 0, 66)],
    "arched peaks": [bent(mountains((3, 3, 3), 3, 90, 146), 1500), bent(mountains((3, 4, 3), 2.5, 90, 146), 1300),
                     bent(mountains((4, 4), 4, 85, 148), 1700)],
    "rainbow": [rainbow((7, 6), 1000), rainbow((8, 7, 6), 1700), rainbow((9, 8, 7), 2600)],
    "hammock": [rainbow((7, 6, 5), -1400), rainbow((6, 7, 8), -1500), rainbow((7, 8, 7, 8), -2400)],
    "lattice": [lattice((7, 6), 130), lattice((6, 7), 150), lattice((9, 8), 85)],
    "carpet": [rows((6, 7, 8, 7, 6), 95), rows((8, 7, 6, 7, 8), 95), rows((9, 8, 9, 8), 120)],
    "waves": [waves(13, 1, 3), waves(13, 2, 2), waves(17, 2, 4)],
    "ripples": [ripples(13, 1, 2), ripples(17, 2, 2), ripples(19, 1.5, 3)],
    "serpent": [serpent(17, 1, 2), serpent(19, 1.5, 3), serpent(25, 2, 3)],
    "zigzag": [zigzag(2, 4), zigzag(3, 4), zigzag(4, 3)],
    "oval": [oval(16, 2, woven(row(5, 0, 100))), oval(20, 1, inward(row(7, 0, 90))), oval(24, 2, outward(row(9, 0, 75)))],
    "eye": [eye(9, both((0, 0, 60), (0, 0))), eye(13, inward(row(5, 0, 80)))],
    "infinity": [infinity(9), infinity(13)],
    "sunrise": [sunrise(9)],
    "peacock": [peacock(11), peacock(13)],
    "garland": [garland(2, 9), garland(3, 7), garland(3, 5)],
    "bridge": [bridge(2), bridge(3), bridge(4)],
    "dragonfly": [dragonfly(5)],
    "eagle": [eagle(7)],
    "temple": [temple(4), temple(6)],
    "necklace": [necklace(13, both((70, 0, 25), (0, -15))), necklace(17, both((130, 10, 40), (70, 0, 20), (0, -15)))],
    "chain": [chain(2), chain(3)],
    "fish": [fish(), mirrored(fish())],
    "word": [word(text) for text in ("OM", "SEA", "SUN", "OWL", "EEL", "TEA", "HUT", "NET", "XOX", "VIA", "HI")],
    **{shape.__name__: [shape()] for shape in (ship, steamer, moth, tiara, castle, scales, lotus, key)},
}
