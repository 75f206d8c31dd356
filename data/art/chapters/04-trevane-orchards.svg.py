"""Trevane Orchards: rows of blossom, a millstream and honey-coloured stone."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Eaves, Gable, Hip, deck, dome, finial, flag, house, lamp_room, pavilion, steps, tower
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, INK, MOSS, PARCHMENT, PLANK, RED, SLATE, STRAW, TIMBER, WHITE
from scenery.shores import Bank
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, ellipse, faded, line, shadow

GRASS = ("#CCE48C", "#84BC60")
HONEY = "#EBC88C"
PINK, BLUSH = "#F4A0B4", "#FAD0D4"
BLOSSOM = [plants.tree(PINK, WHITE), plants.tree(BLUSH, PINK), plants.oak(PINK, WHITE)]
APPLE = plants.tree("#74AC4C", RED)
STREAM = "#6CC0C8"


def cider_press():
    press = (shadow(44) + tower(32, 32, 38, PLANK, texture="boards", grounded=False)
             + line("M-42 0V-84H42V0", TIMBER, 10) + line("M0-40V-104", SLATE, 8, dash="3 4", butt=True)
             + line("M-24-104H24", TIMBER, 6) + line("M-16-42h0M0-44h0M16-42h0", RED, 13))
    return (at(20, -6, house(160, 90, 120, "#C85C4C", Gable(STRAW, 86, "thatch", "o"), "G", "ww", "boards", TIMBER))
            + at(-134, 22, press) + at(116, 36, props.cart()) + at(36, 40, props.BARREL))


def bee_garden():
    back, front = pavilion(110, 84, 100, WHITE, Hip("#7CB4A0", 62, flare=8))
    skep = at(0, -8, props.beehive(), 1.5)
    bees = "".join(at(x, y, ellipse(0, -5, 4, 4, WHITE) + ellipse(0, 0, 7, 5, BRASS) + line("M0-4V4", INK, 2.5))
                   for x, y in ((-110, -80), (-140, -56), (120, -90), (140, -60)))
    roses = "".join(at(x, y, plants.foliage(0, 0, 15, 13, MOSS) + plants.blossom(PINK))
                    for x, y in ((-88, -74), (-90, -44), (22, -60), (22, -24)))
    return (deck(140, 120, 10, HONEY) + at(0, -10, back + skep + front + at(0, -144, finial())) + roses + bees
            + "".join(at(x, y, props.beehive(), 1.15) for x, y in ((-138, 12), (128, 4), (90, 32)))
            + "".join(at(x, 42, plants.heather("#A888D8")) for x in (-84, -38, 10)))


def glasshouse():
    glass = "#9CD8C8"
    rotunda = (tower(58, 58, 116, glass, "./d", texture="glass", accent=WHITE)
               + at(0, -116, dome(62, 70, "#B4E4DC") + at(0, -70, finial())))
    return (house(270, 70, 84, glass, Eaves("#B4E4DC", 44, "glass", trim=WHITE), texture="glass")
            + "".join(at(x, y, faded(plants.fern(bloom=CORAL), 0.75)) for x, y in ((-124, -4), (76, 12)))
            + at(-24, 12, rotunda) + at(-104, 34, props.pot(bloom=BRASS)) + at(60, 44, props.pot(bloom=PINK)))


def manor():
    def wing(front):
        return house(84, 128, 110, HONEY, Gable("#8C6C8C", 62, attic="o", trim=PARCHMENT), front, "w/w", "stone")

    return (at(-104, -8, wing("b/a"))
            + at(6, -8,
                 house(170, 120, 84, HONEY, Eaves("#8C6C8C", 60, attic="ww", chimney=True), "www/wdw", texture="stone",
                       accent=RED))
            + at(118, 10, wing("b/a")) + at(-22, 6, steps(50, 3, HONEY)) + at(-140, -198, flag(PINK))
            + at(-80, 34, plants.bush(bloom=PINK), 0.9) + at(34, 42, plants.bush(bloom=PINK), 0.9))


def blossom_light():
    vine = "".join(at(x, y, plants.foliage(0, 0, 17, 13, PINK, x), 1 + y / 900)
                   for x, y in ((46, -14), (40, -44), (22, -72), (-6, -92), (-34, -112), (-42, -142), (34, -190),
                                (12, -210), (-18, -222)))
    return (tower(54, 40, 246, HONEY, "./a/./d", texture="stone", accent="#7CB4A0") + vine
            + at(0, -254, lamp_room(27, "#5C9484", dome(34, 58, "#7CB4A0", pointed=True) + at(0, -54, finial())))
            + at(-84, 20, plants.bush(bloom=PINK)))


def stretch():
    s = Stretch(4)
    s.weather(8)
    s.paint("far", sky.hills(400, 3700, HORIZON, [70, 120, 70, 140, 90, 130, 60], "#B4B8DC"))
    s.hills(500, 3700, 480, [70, 100, 50, 110, 70, 100, 50], "#A8C898", BLOSSOM[:2], 66)
    s.hills(420, 3760, 560, [80, 60, 100, 60, 90, 110, 50], "#B0D080", BLOSSOM[:2] + [plants.poplar()], 60)
    s.land("190,890 300,1070 620,1170 1000,1130 1300,1160 1650,1170 1950,1140 2300,1190 2700,1130 3000,1160 3400,1140 "
           "3740,1070 3905,880 3780,680 3400,560 2700,540 2000,545 1300,540 700,560 320,690",
           GRASS, Bank("#D0A470", 48))
    s.field("2900,900 3120,900 3300,1080 2800,1070", ["#A888D8"], dotted=True, rows=8)
    s.field("1020,570 1400,565 1330,640 1040,690", ["#F4DC5C"], dotted=True, rows=6)
    s.river("2700,548 2760,640 2660,740 2640,880 2650,1000 2640,1090 2650,1138", (36, 96), STREAM, "#B8BC78")
    s.paint("land", at(2650, 1132, props.waterfall(84, 62)))
    s.pond(1130, 1060, 110, 34, STREAM, "#B8BC78")
    for x, y in ((480, 720), (1620, 620), (3080, 630), (1820, 1060)):
        s.patch(x, y, 220, 60, BLUSH)
    s.road()

    for start, end, count, tree, scale in (((460, 640), (900, 600), 6, BLOSSOM[1], 0.62),
                                           ((380, 710), (560, 690), 3, BLOSSOM[0], 0.75),
                                           ((300, 800), (500, 790), 3, BLOSSOM[1], 0.85),
                                           ((1440, 580), (1780, 580), 5, APPLE, 0.6),
                                           ((1420, 650), (1740, 650), 4, BLOSSOM[0], 0.72),
                                           ((2160, 590), (2640, 590), 7, BLOSSOM[0], 0.6),
                                           ((2840, 590), (3300, 590), 7, BLOSSOM[1], 0.6),
                                           ((2820, 680), (3260, 680), 6, APPLE, 0.72)):
        s.row(tree, start, end, count, scale)
    s.place((BLOSSOM[2], 1010, 800), (BLOSSOM[2], 3680, 780), (BLOSSOM[2], 1820, 1110, 0.95),
            (BLOSSOM[2], 3480, 1130, 0.7), (animals.swan(), 1130, 1072, 0.9), (props.cart(), 2150, 800, 0.9),
            (animals.cow(), 520, 1090), (boats.barge("#5C9484", (RED, "#A8C850")), 1500, 1320),
            (boats.sailboat(PINK), 2250, 1360, 0.9), (boats.WRECK, 3100, 1320), (props.rock(wet=True), 3190, 1335, 0.7),
            (animals.swan(), 880, 1290))
    s.row(props.FENCE, (2180, 1150), (2450, 1150), 4, 0.9)
    s.offshore(boats.sailboat(PINK), boats.barge(), boats.BUOY)
    s.scatter(BLOSSOM[:2] + [APPLE], 22, scale=0.9)
    s.scatter([plants.bush(bloom=PINK), props.beehive(), plants.bush(bloom=WHITE)], 26, scale=0.85)
    s.scatter([plants.flowers(), plants.flowers("#FFE060"), plants.tuft()], 110, spacing=1.3)
    s.paint("air", sky.specks((300, 380, 3800, 1200), 170, "#FFE4EC", (2.5, 4.5), 1))
    return s


def backdrop():
    b = Backdrop(4)
    b.clouds()
    b.paint(sky.hills(-300, 2400, 934, [110, 160, 70, 120, 170, 110], "#B8BCDC"))
    b.slope("-40,890 400,860 900,925 1400,900 2090,850", "#B4CCA0")
    b.strew(BLOSSOM[:2], 26, (300, 925, 1750, 950), 0.3)
    b.slope("-40,960 500,1010 1100,1030 1600,970 2090,930", "#A8CC80")
    b.strew(BLOSSOM[:2], 4, (1380, 1020, 1580, 1040), 0.55)
    b.put(manor(), 1800, 990, 0.8)
    b.strew(BLOSSOM[:2], 6, (260, 1030, 640, 1060), 0.6)
    b.slope("-40,1090 500,1130 1100,1160 1600,1130 2090,1080", "#8CBC68")
    b.strew([plants.flowers(), plants.flowers("#FFE060"), plants.tuft()], 36, (0, 1180, 2048, 1280), 1.1)
    b.place(*((props.FENCE, x, 1170, 1.3) for x in range(1560, 2040, 132)))
    b.strew([animals.SHEEP], 4, (760, 1070, 1260, 1130), 0.9)
    b.place((APPLE, 370, 1190, 1.3), (plants.great_tree((PINK, PINK, "#F8B8C4"), WHITE), 60, 1300),
            (BLOSSOM[2], 2030, 1290, 1.5), (props.beehive(), 1800, 1260, 1.7))
    b.paint(sky.specks((0, 500, 2048, 1300), 60, "#FFE4EC", (3, 6)))
    b.ledge("#D8B47C", "flags")
    b.place((props.cart(), 170, 1490, 2.3), (props.pot(bloom=PINK), 1940, 1480, 2.8))
    return b


land = stretch()
publish(land, [cider_press(), bee_garden(), glasshouse(), manor(), blossom_light()], backdrop(),
        emblem(land, manor(), 0.5, GRASS[1], BLOSSOM[0], BLOSSOM[1]))
