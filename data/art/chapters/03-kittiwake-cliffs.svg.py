"""Kittiwake Cliffs: bare downs on top of tall white chalk, with kites in the wind."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Eaves, Flat, Gable, Hip, dome, finial, flag, house, lamp_room, steps, tower, wheel
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, DEEP_SEA, FOAM, INK, LAGOON, PLANK, PLUM, RED, STONE, STRAW, WHITE, shade
from scenery.curves import blob
from scenery.shores import Crags
from scenery.stretch import HORIZON, Stretch
from scenery.svg import Prop, at, circle, ellipse, line, path, shadow, soft

TURF = ("#B4DC7C", "#5CAC5C")
CHALK = "#ECE8DC"
FLINT = "#9C9CA8"
GORSE = plants.bush("#4C8848", "#FFD43C")
THORN = Prop(f'<g transform="skewX(-22)">{plants.tree("#4C9058")}</g>', 46, 120)
STACK = props.sea_stack(CHALK)


def wagon():
    body = house(170, 76, 70, "#4C9C8C", Eaves("#C85848", 34, "ribs", chimney=True), "bdb", "o", "boards", BRASS, False)
    return (shadow(110) + at(84, -30, wheel(24, RED, 8, False)) + at(0, -34, body)
            + at(-80, -18, wheel(27, RED, 8, False)) + at(36, -10, wheel(27, RED, 8, False))
            + at(-24, -24, steps(30, 4, PLANK)) + at(-150, 24, animals.SHEEP, 1.3, True)
            + at(120, 32, animals.SHEEP, 1.1))


def signal_station():
    mast = (line("M0 0V-240M-44-196H44", WHITE, 7) + props.garland((0, -236), (-170, -120), props.PENNANTS, 8, 26)
            + props.garland((0, -236), (66, -60), props.PENNANTS[::-1], 2, 14) + circle(-40, -176, 10, INK))
    lookout = house(76, 56, 70, DEEP_SEA, Hip(RED, 36, "ribs"), "pp", "p", grounded=False)
    return (at(104, 0, mast)
            + at(-20, 0, house(150, 72, 100, WHITE, Flat(STONE, 0), "wdw", "w", "stone", RED) + at(-8, -74, lookout))
            + at(-150, 20, props.spyglass()))


def kite_shop():
    return (at(-120, -290, props.kite(CORAL, (70, 150))) + at(90, -320, props.kite(PLUM, (-60, 150)), 0.9)
            + house(150, 116, 100, "#F6D068", Gable("#3C78B8", 84, attic="o", trim=WHITE), "bb/sd", "w/w", "planks",
                    CORAL)
            + at(134, -30, props.kite(LAGOON, (0, 50)), 0.9) + at(-136, 16, props.pot(LAGOON, CORAL)))


def chapel():
    belfry = house(62, 150, 60, "#C8C4C0", Hip("#5C7C9C", 76), "a/./d", "i/./.", "stone", RED) + at(0, -224, finial())
    return (at(40, -6, house(170, 78, 96, "#C8C4C0", Eaves("#5C7C9C", 62), ".aaa", "a", "stone")) + at(-76, 8, belfry)
            + at(110, 34, props.stone_wall()) + at(-140, 22, GORSE))


def chalk_light():
    return (at(70, -4, house(110, 56, 80, WHITE, Flat(DEEP_SEA, 0), ".w", "w"))
            + at(-20, 0,
                 tower(62, 42, 250, WHITE, "o/w/./d", [(0, 0.1, INK), (0.42, 0.62, "#2C64A8")], accent=RED)
                 + at(0, -258, lamp_room(30, INK, dome(38, 38, "#2C64A8") + at(0, -36, flag(BRASS, 36)))))
            + at(-100, 20, animals.puffin()))


def sea_arch():
    d = "M-150 0L-132-110L-124-190H110L128-120L146 0Q110 12 76 2Q70-110-4-116Q-72-108-78 2Q-116 12-150 0Z"
    return (ellipse(-114, 4, 60, 13, FOAM, 0.9) + ellipse(112, 4, 60, 13, FOAM, 0.9) + path(d, soft(CHALK))
            + path("M70-190H110L128-120L146 0Q128 7 108 7L98-110ZM-78 2Q-72-108-4-116Q-92-134-102 6Z",
                   shade(CHALK, 0.26))
            + line("M-126-140l60 4M20-152l64-4M-138-60l30 3", shade(CHALK, 0.4), 3, 0.5)
            + path("M-134-184Q-110-222-10-218Q96-220 118-184Z", soft(TURF[1]))
            + line("M-126-184H110", TURF[1], 18, dash="20 22 2 18"))


def chalk_dove():
    """A hill figure."""
    return path("M-90 10Q-30 10-6-8Q-50-20-60-52Q0-48 22-16Q40-36 62-22L82-16L62-10Q40 34-40 28L-76 40Z", CHALK, 0.9)


def stretch():
    s = Stretch(3)
    s.weather(10)
    s.paint("far", sky.hills(1500, 3500, HORIZON, [40, 80, 50, 70], "#94BCD8"))
    s.hills(800, 2500, 520, [110, 170, 120, 60], "#8CC484", [GORSE, animals.SHEEP, THORN], 30)
    s.hills(1900, 3750, 540, [50, 120, 190, 150, 80], "#98CC7C", [THORN, animals.SHEEP], 24)
    s.paint("behind", at(2960, 440, chalk_dove(), 1.3, squash=0.8))
    s.land("195,880 330,980 620,1020 900,1000 1130,930 1300,1010 1560,1060 1780,980 1980,970 2250,1030 2520,1020 "
           "2760,1100 3020,1080 3220,1000 3500,1030 3760,990 3900,870 3760,680 3350,570 2600,560 1900,550 1200,540 "
           "700,560 320,690",
           TURF, Crags(CHALK, 200))
    s.beach(1950, 1180, 250, 56, "#D8D0C0")
    s.land(blob(1130, 620, 190, 44), TURF, Crags(CHALK, 60), inland=True)
    s.land(blob(1930, 590, 170, 36), TURF, Crags(CHALK, 50), inland=True)
    s.patch(2620, 640, 200, 46, "#E8D858")
    s.patch(520, 720, 150, 50, "#E8A8C0")
    s.road("#F8F4E4", "#C4C0A4")

    croft = house(110, 56, 70, FLINT, Eaves(STRAW, 50, "thatch", chimney=True), "wdw", "w", "stone", RED)
    s.place((croft, 1120, 620, 0.8), (croft, 3090, 650, 0.75), (sea_arch(), 1080, 1330, 0.95), (STACK, 790, 1340, 0.9),
            (STACK, 690, 1300, 0.5), (STACK, 2420, 1350, 0.85), (STACK, 3350, 1340), (STACK, 3470, 1310, 0.6),
            (STACK, 330, 560, 0.5), (STACK, 420, 530, 0.35), (animals.puffin(), 1060, 1128),
            (animals.puffin(), 1110, 1130, 0.9, True), (animals.puffin(), 3346, 1182), (animals.seal(), 1900, 1210),
            (animals.seal("#A89C94"), 2010, 1216, 0.8, True), (boats.sailboat("#2C64A8"), 1560, 1400),
            (boats.BUOY, 2860, 1380))
    s.row(props.stone_wall(), (2500, 600), (2900, 620), 6, 0.75)
    s.row(props.stone_wall(), (1400, 580), (1680, 575), 5, 0.65)
    s.offshore(animals.whale(), boats.sailboat(RED), STACK)
    s.scatter([THORN], 13, (300, 560, 3800, 800), 0.9, 1.4)
    s.scatter([animals.SHEEP], 22, scale=1.05, spacing=1.3)
    s.scatter([animals.puffin()], 12, (300, 940, 3800, 1100))
    s.scatter([GORSE, GORSE, props.rock(CHALK)], 44, scale=0.8)
    s.scatter([plants.flowers("#F4A0C0"), plants.tuft(), plants.flowers()], 110, spacing=1.3)
    s.paint("air", at(1250, 330, props.kite(RED, (-90, 270))), at(1960, 290, props.kite(BRASS, (-40, 290)), 0.9),
            *(at(x, y, animals.flock(4)) for x, y in ((500, 1120), (2100, 1100), (2500, 330), (3560, 1150))))
    return s


def backdrop():
    b = Backdrop(3)
    b.clouds()
    b.sea()
    b.headland("300,880 560,892 800,900 640,868 300,850", "#A4CCA4", Crags("#DCE4E8", 56))
    b.headland("-90,830 150,850 380,826 300,770 -90,720", TURF[1], Crags(CHALK, 270))
    b.place((chalk_light(), 170, 826, 0.6), (animals.SHEEP, 320, 822), (STACK, 540, 1130, 0.9),
            (STACK, 1130, 965, 0.3), (STACK, 1180, 960, 0.2), (sea_arch(), 1860, 1110, 1.35), (STACK, 1590, 1060, 0.7),
            (boats.sailboat(RED), 1420, 1010, 0.4), (animals.flock(5), 1560, 720))
    b.ledge("#6CA858", "earth", "#94C868")
    b.place((props.rock(CHALK), 100, 1420, 2), (animals.puffin(), 96, 1334, 2.6, True),
            (animals.puffin(), 250, 1440, 2.2), (GORSE, 1970, 1370, 2.6))
    b.strew([plants.flowers("#F4A0C0"), plants.flowers()], 4, (1780, 1430, 2020, 1520), 1.9)
    return b


land = stretch()
publish(land, [wagon(), at(0, 0, signal_station(), 0.9), kite_shop(), at(0, 0, chapel(), 0.92), chalk_light()],
        backdrop(), emblem(land, kite_shop(), 0.62, TURF[1], at(0, 0, animals.puffin(), 2), STACK))
