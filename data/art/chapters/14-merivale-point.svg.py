"""Merivale Point: a white town with blue domes climbing the last headland, at sunrise."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Flat, Gable, cone, dome, finial, gallery, house, lamp_room, steps, tower
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, INK, LAGOON, LAMP, PARCHMENT, RED, SAND, STRAW, TIMBER, WHITE, exact
from scenery.curves import spread
from scenery.ground import glitter
from scenery.shores import Crags
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, ellipse, glow, gradient, line, path, prop, rect, ring, shadow, soft

HEADLAND = ("#E8DC98", "#A8BC68")
LIMEWASH = "#FFFAF0"
COBALT = "#3470C8"
SANDSTONE = "#E0B088"
CYPRESS = plants.poplar("#487C58")
OLIVE = plants.tree("#94AC78")
LEMON = plants.tree("#58984C", "#FFDC40")
BOUGAINVILLEA = plants.bush("#E858A0", "#FFB0D8")


@prop(62, 120)
def white_house(kind):
    wall = (LIMEWASH, LIMEWASH, "#FCE0B8", LIMEWASH, "#FCD0C4")[kind % 5]
    tops = (at(0, -62, dome(32, 34, COBALT, False) + at(0, -32, finial(WHITE), 0.6)),
            at(10, -62, house(50, 42, 44, wall, Flat(wall, 0), "w", grounded=False), 1),
            at(-30, -58, BOUGAINVILLEA, 0.8))
    return house(88, 62, 68, wall, Flat(wall, 0), ("dw", "bd")[kind % 2], "w", accent=COBALT) + tops[kind % 3]


def compass_rose(r):
    return (circle(0, 0, r, PARCHMENT) + ring(0, 0, r * 0.9, COBALT, r * 0.1)
            + at(0, 0, sky.sparkle(r * 0.75, COBALT), turn=45) + sky.sparkle(r * 1.05, BRASS))


def chart_house():
    globe = (line("M0 0V-16M-14 0H14", BRASS, 5) + circle(0, -40, 23, soft(LAGOON))
             + path("M-14-52q12-8 16 2t-6 12t-10-14ZM6-34q12-4 10 6t-10-6Z", SAND)
             + line("M-18-60A27 27 0 0 0 18-20", BRASS, 4))
    return (house(180, 124, 110, LIMEWASH, Gable(COBALT, 80, trim=BRASS), "bbb/ada", "aa/ww", accent=COBALT)
            + at(-38, -142, compass_rose(22)) + at(110, 34, globe) + at(-128, -40, BOUGAINVILLEA)
            + at(-134, -6, BOUGAINVILLEA, 1.1) + at(40, 34, props.pot(bloom=RED)))


def sail_mill():
    sails = "".join(at(0, 0,
                       line("M0 0V-122", TIMBER, 4)
                       + path("M2-118L50-92L2-30Z", soft(WHITE) if i % 2 else soft("#F8C860")),
                       turn=i * 45 + 12)
                    for i in range(8))
    return (tower(64, 58, 180, LIMEWASH, "w/./d", [(0, 0.1, COBALT)], accent=COBALT)
            + at(0, -180, cone(70, 66, STRAW, "ribs"))
            + at(-14, -178, ring(0, 0, 118, TIMBER, 1.6) + sails + circle(0, 0, 11, TIMBER)) + at(92, 20, props.pot())
            + at(-90, 18, BOUGAINVILLEA))


def fountain():
    def basin(r, h):
        return (tower(r * 0.86, r, h, LIMEWASH, bands=[(0.35, 0.65, COBALT)], grounded=False)
                + ellipse(0, -h, r * 0.88, r * 0.17, "#68D0E0"))

    def jets(r, top, drop):
        return line("".join(f"M{x * 0.6:.0f} {top}Q{x:.0f} {top - 10} {x * 1.1:.0f} {top + drop}"
                            for x in spread(-r, r, 6)),
                    "#C8F0F8", 5, 0.9, "20 6")

    dove = f'<g filter="url(#layer)">{at(0, 0, animals.DOVE, 0.85)}</g>'
    return (shadow(130) + at(0, 14, basin(126, 36)) + at(0, -22, tower(20, 13, 62, SANDSTONE, grounded=False))
            + at(0, -80, basin(66, 18)) + jets(84, -94, 72) + at(0, -98, tower(11, 8, 44, SANDSTONE, grounded=False))
            + circle(0, -146, 14, soft(BRASS)) + at(0, -182, dove) + at(-96, -14, animals.perched_dove(), 1, True)
            + at(146, 22, props.pot(COBALT, RED)))


def observatory():
    slit = path("M-22-92Q-56-70-58-4L-26 4Q-26-60 2-94Z", INK)
    tube = at(-34, -46,
              rect(-96, -15, 100, 30, soft(BRASS), 4) + rect(-104, -19, 16, 38, COBALT, 4)
              + line("M-50-15V15", TIMBER, 4),
              turn=36)
    stars = "".join(at(x, y, sky.sparkle(8, "#FFE08A")) for x, y in ((24, -62), (52, -30), (10, -22), (-72, -18)))
    return (at(92, -6, house(100, 70, 80, LIMEWASH, Flat(LIMEWASH, 0), ".w", "a"))
            + at(-20, 0,
                 tower(88, 84, 130, LIMEWASH, "ooo/ada", [(0.92, 1, BRASS)], accent=COBALT)
                 + at(0, -130, dome(86, 96, COBALT) + stars + slit + tube) + at(-4, 18, steps(50, 2)))
            + at(-136, 16, CYPRESS, 0.8))


def great_light():
    beams = "".join(at(0, 0,
                       path("M0 0L250-40V34Z",
                            gradient((0, exact("#FFF0B0"), 0.85), (1, exact("#FFF0B0"), 0), towards=(1, 0))),
                       flip=flip)
                    for flip in (False, True))
    floor, rail = gallery(80, BRASS)
    shaft = tower(58, 44, 220, LIMEWASH, "o/./a", [(0.16, 0.26, COBALT), (0.56, 0.66, COBALT), (0.94, 1, BRASS)],
                  grounded=False)
    return (tower(104, 98, 100, LIMEWASH, "aGa", [(0, 0.12, SANDSTONE), (0.88, 1, COBALT)], "stone", COBALT)
            + at(0, -108, floor + shaft + rail) + at(-4, -216, compass_rose(19)) + at(0, -368, beams)
            + at(0, -336, lamp_room(35, COBALT, dome(46, 52, BRASS) + at(0, -66, sky.sparkle(22, "#FFD860"))))
            + at(-4, 24, steps(70, 3)) + props.garland((-78, -130), (-170, 0), props.PENNANTS, 8, 20)
            + props.garland((78, -130), (170, 0), props.PENNANTS, 8, 20))


def stretch():
    s = Stretch(14)
    s.paint("sky", at(3780, 410, sky.sun(96, "#FFE498")),
            *(at(x, y, props.balloon(colour), scale)
              for x, y, colour, scale in ((1050, 340, COBALT, 0.6), (3000, 330, CORAL, 0.5), (1900, -400, BRASS, 1.3))))
    s.weather(8)
    s.paint("sea", glitter(3780, 446, 700, "#FFF0B8", 100))
    s.paint("far", sky.hills(300, 1700, HORIZON, [40, 80, 50], "#B8B0D8"))
    s.hills(700, 3300, 540, [60, 110, 170, 190, 130, 70], "#D0C088", [CYPRESS, OLIVE], 45)
    for row, (x0, x1, y) in enumerate(((1850, 2250, 400), (1620, 2480, 450), (1400, 2700, 505))):
        s.paint("behind",
                *(at(x, y + x * 7 % 22, white_house((x // 70 + row) % 15), 0.52 + row * 0.06)
                  for x in range(x0, x1, 78 + row * 10)))
    s.land("190,880 290,1040 600,1120 950,1090 1300,1120 1650,1070 2050,1140 2400,1100 2750,1130 3100,1090 3450,1120 "
           "3780,1050 3900,900 3800,740 3500,640 3100,590 2700,550 2000,545 1300,550 700,580 320,690",
           HEADLAND, Crags(SANDSTONE, 124))
    s.patch(2060, 1020, 290, 76, "#F8ECD0", paved=True)
    s.patch(2020, 610, 480, 52, "#F8ECD0", paved=True)
    s.field("900,610 1180,595 1170,690 930,720", ["#78A850"], True, 6)
    s.road("#FFF8E8", "#88A8D8", paved=True)

    s.place(*((white_house(i), x, y, 0.85)
              for i, (x, y) in enumerate(((1620, 640), (1730, 610), (1850, 600), (2130, 600), (2260, 620), (2380, 660),
                                          (2990, 700), (3090, 760), (450, 740), (1640, 750)))))
    s.put(line("M0 0V-130M260 0V-130", WHITE, 5) + props.garland((0, -128), (260, -128), props.PENNANTS, 16, 24), 1860,
          650)
    s.place((props.parasol(COBALT), 1800, 1030), (props.parasol(BRASS), 2320, 1040),
            (boats.tall_ship(COBALT), 1630, 1350, 0.75), (boats.sailboat(COBALT), 800, 1350, 0.8),
            (boats.junk(), 2350, 1370, 0.75), (boats.longship(), 2900, 1360, 0.8), (boats.outrigger(), 3350, 1350, 0.8),
            (boats.sailboat(), 3950, 600, 0.45))
    s.offshore(boats.tall_ship(), boats.steamer(), animals.whale(), boats.sailboat(COBALT))
    s.scatter([CYPRESS, CYPRESS, OLIVE, LEMON], 50, (260, 580, 3860, 1120), 0.95, 0.9)
    s.scatter([BOUGAINVILLEA, plants.agave(), props.pot(bloom=RED), animals.perched_dove(), props.rock(SANDSTONE)], 48,
              scale=0.8, spacing=1.2)
    s.scatter([plants.flowers("#F05040"), plants.heather("#9888D8"), plants.tuft("#98A858")], 90, scale=0.9,
              spacing=1.2)
    s.paint("air", at(3150, 420, animals.DOVE, 0.6))
    return s


def backdrop():
    """The point itself: the Great Light on its crag to the west, and the town climbing a hill to the east."""
    b = Backdrop(14)
    b.clouds()
    b.put(sky.sun(100, "#FFE498"), 760, 905)
    b.paint(sky.hills(900, 1500, 932, [30, 50, 26], "#C0B4D8"),
            *(at(x, y, props.balloon(colour), scale)
              for x, y, colour, scale in ((1150, 560, CORAL, 0.5), (1380, 700, COBALT, 0.32))))
    b.sea()
    b.paint(glitter(760, 938, 1260, "#FFF0B8", 110))
    b.headland("-90,1070 120,1090 330,1060 360,980 250,900 60,860 -90,880", "#C8BC80", Crags(SANDSTONE, 150))
    b.place((OLIVE, 20, 960, 0.7), (great_light(), 170, 935, 0.8), (CYPRESS, 330, 995, 0.75))
    b.headland("1380,1070 1620,1090 1900,1080 2140,1070 2140,700 1960,690 1720,780 1540,900", HEADLAND[1],
               Crags(SANDSTONE, 120))
    # Terraces of houses up the hill, each row further back and higher; the back rows first.
    b.place((church(), 1960, 770, 0.7), (CYPRESS, 1850, 800, 0.7), (CYPRESS, 2060, 790, 0.6))
    rows = ((1560, 1050, 5), (1640, 980, 4), (1720, 905, 3), (1800, 830, 2))
    for row, (left, y, count) in reversed(list(enumerate(rows))):
        b.place(*((white_house(row * 5 + i), left + i * 120 + row % 2 * 24, y - i * 4, 0.92 - row * 0.06)
                  for i in range(count)))
    b.place((boats.tall_ship(COBALT), 1130, 1010, 0.42), (boats.sailboat(CORAL), 560, 1150, 0.7),
            (animals.DOVE, 520, 640, 0.6))
    b.ledge("#D8B898", "flags")
    b.place((BOUGAINVILLEA, 1990, 1350, 3.2), (props.pot(COBALT, "#E858A0"), 1910, 1500, 2.8), (LEMON, 90, 1420, 1.6),
            (props.pot(), 90, 1490, 2.6))
    return b


def church():
    """The town's blue-domed church, seen from afar."""
    return (house(150, 110, 90, LIMEWASH, Flat(LIMEWASH, 0), "ada", "w", accent=COBALT)
            + at(0, -110, tower(48, 46, 50, LIMEWASH, "a", grounded=False)
                 + at(0, -50, dome(52, 60, COBALT) + at(0, -60, finial(WHITE))))
            + at(70, -110, tower(18, 18, 70, LIMEWASH, "o", grounded=False) + at(0, -70, dome(20, 26, COBALT))))


land = stretch()
publish(land, [chart_house(), sail_mill(), fountain(), observatory(), great_light()], backdrop(),
        emblem(land, great_light(), 0.52, HEADLAND[1], white_house(0), CYPRESS))
