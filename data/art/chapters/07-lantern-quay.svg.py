"""Lantern Quay: a night market on stone wharves, under a hill of lit windows."""

from scenery import boats, plants, props, sky
from scenery.architecture import Box, Hip, cone, finial, flag, house, steps
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, DEEP_SEA, LAMP, MOSS, PLANK, PLUM, RED, TIMBER, WHITE, exact
from scenery.curves import pairs, spline
from scenery.ground import cobbles, glitter
from scenery.shores import Wall
from scenery.stretch import HORIZON, Stretch
from scenery.svg import Prop, at, drawn, ellipse, glow, line, path, prop, radial, rect, trace

PAVING = ("#6C6898", "#98809C")
QUAY = Wall("#8C88A4", 60)
JADE, LACQUER = "#48A09C", "#E04C48"
LANTERNS = [props.lantern(colour) for colour in ("#F8604C", "#FFB840", "#F878B0")]
STALLS = [props.stall(LACQUER), props.stall(JADE, (CORAL, WHITE)), props.stall(BRASS, (MOSS, RED)),
          props.stall("#B868C0")]
WISTERIA = plants.willow("#D898E0")


def swept(colour, rise=44):
    return Hip(colour, rise, "ribs", flare=13)


@prop(74, 150)
def shophouse(kind):
    wall, roof = ("#E8C8A8", "#C88878", "#B8A8C0")[kind % 3], (JADE, "#6C6CA8", "#B05868")[kind // 2 % 3]
    lower = house(104, 58, 76, wall, swept(roof, 34), "pA", "p")
    return (glow(-10, -20, 100, "#FFB060", 0.35) + lower
            + (at(0, -74, house(70, 46, 50, wall, swept(roof, 36), "p", "p", grounded=False)) if kind % 2 else ""))


@prop(20, 110)
def lantern_post(kind=0):
    return (ellipse(18, 0, 70, 24, radial((0, exact("#FFC070"), 0.45), (1, exact("#FFC070"), 0)))
            + line("M0 0V-104H24", "#5A3C40", 5) + at(22, -102, LANTERNS[kind]))


def floating_lantern():
    return Prop(ellipse(0, 14, 14, 22, radial((0, exact("#FFC070"), 0.5), (1, exact("#FFC070"), 0)))
                + glow(0, -10, 40, "#FFB060", 0.6) + rect(-10, -22, 20, 22, LAMP, 3) + rect(-13, -2, 26, 5, LACQUER, 2),
                24, 24)


def noodle_stall():
    bowl = (at(0, -34, drawn("smoke")) + line("M6-26L40-62M14-24L48-54", PLANK, 4) + ellipse(0, -26, 36, 9, LAMP)
            + path("M-38-26Q0-14 38-26Q34 4 0 6Q-34 4-38-26Z", exact("#F0E4E0"))
            + line("M-30-12Q0 0 30-12", exact(LACQUER), 5))
    stools = "".join(line(f"M{x} 36v-20", TIMBER, 6) + ellipse(x, 15, 13, 5, exact(LACQUER)) for x in (-92, -44, 4))
    return (glow(-20, -30, 170, "#FFB060", 0.5)
            + house(180, 92, 90, PLANK, swept(LACQUER), "sss", "p", "boards", DEEP_SEA) + at(0, -138, bowl, 1.3)
            + stools + at(-146, -92, LANTERNS[1], 1.2) + at(116, 26, props.BARREL))


def lantern_shop():
    upper = house(110, 66, 80, "#E8C8A8", swept("#8868B8", 52), "pp", "p", grounded=False)
    return (glow(-20, -50, 180, "#FF98A0", 0.45) + house(160, 84, 110, "#E8C8A8", swept("#8868B8", 36), "pAp", "pp")
            + at(0, -102, upper) + line("M-176 10V-150M160 10V-150", "#5A3C40", 6)
            + props.garland((-176, -148), (-84, -170), LANTERNS, 8, 30)
            + props.garland((76, -170), (160, -148), LANTERNS[::-1], 8, 30)
            + props.garland((-130, -80), (60, -62), LANTERNS, 6, 44))


def puppet_theatre():
    dragon = (line("M-40-6q10-30 24-8t24-4t20-16", "#5A2C48", 9) + path("M24-44l22 2l-8 6l8 6l-22 2Z", "#5A2C48")
              + line("M-20-14V16M22-26V16", "#5A2C48", 2))
    curtain = path("M-74-108H-26Q-36-56-62-44L-58-18H-74Z", exact("#D8384C"))
    stage = (rect(-74, -108, 148, 90, LAMP, 4) + at(0, -42, dragon) + curtain + at(0, 0, curtain, flip=True)
             + rect(-84, -22, 168, 10, exact(BRASS), 3))
    return (glow(-20, -50, 190, "#FFB060", 0.5) + house(180, 124, 80, "#7858A8", swept(BRASS, 56), side="p")
            + Box(180, 124, 80, PLUM, None).front(stage) + at(-40, -178, finial()) + at(40, -172, finial())
            + at(-146, -122, LANTERNS[0]) + at(96, -112, LANTERNS[0]) + line("M-110 34l70 5M-10 40l70 5", TIMBER, 11))


def teahouse():
    top = house(90, 52, 64, "#F0D8B8", swept(JADE, 50), "pp", "p", grounded=False) + at(0, -98, flag("#D8384C"))
    middle = house(150, 62, 96, "#F0D8B8", swept(JADE, 36), "ppp", "pp", grounded=False)
    return (glow(-20, -70, 200, "#FFB060", 0.45)
            + house(210, 84, 120, LACQUER, swept(JADE, 38), "ppGpp", "pp", accent=BRASS) + at(0, -104, middle)
            + at(0, -186, top)
            + "".join(at(x, y, LANTERNS[1]) for x, y in ((-176, -88), (84, -66), (168, -104), (-136, -168), (60, -152)))
            + at(-40, 16, steps(70, 3)))


def lantern_tower():
    result, y = glow(0, -200, 190, "#FFB060", 0.4), 0
    for w in (120, 98, 78):
        result += at(0, y,
                     house(w, 70, w * 0.85, LACQUER, swept("#5C60A8", 30), "d" if y == 0 else "p", "p", accent=BRASS,
                           grounded=y == 0)
                     + at(-w * 0.8 - 30, -72, LANTERNS[1], 0.85) + at(w * 0.8 + 30, -84, LANTERNS[1], 0.85))
        y -= 86
    return (result + at(0, y - 84, props.lantern("#FFB840"), 3)
            + at(0, y - 78, cone(34, 28, "#5C60A8", "ribs") + at(0, -24, finial())))


def firework(colour):
    return (glow(0, 0, 110, colour, 0.3)
            + "".join(at(0, 0, line(f"M0-22V{-74 + i % 2 * 16}", exact(colour), 3.5, dash="14 7 5 7"), turn=i * 20)
                      for i in range(18)))


def stretch():
    s = Stretch(7)
    s.paint("sky", sky.stars((300, -1700, 3800, 380), 620), at(960, 290, sky.moon(56)),
            at(2400, 270, firework("#FF98C8")), at(2560, 210, firework("#FFD470"), 0.7),
            *(at(560 + i * 577 % 3100, 300 - i * 70, LANTERNS[1], 0.7 + i % 3 * 0.3) for i in range(26)))
    s.weather(3, birds=False)
    s.paint("far",
            sky.mountains(HORIZON, [(800, 700, 150), (3100, 900, 210), (1900, 1000, 240)], "#585098", foot="#A868A8"))
    s.hills(560, 3640, 530, [60, 110, 150, 100, 130, 70], "#54609C", [plants.umbrella_pine("#4C7890")], 24)
    s.paint("behind", *(at(900 + i * 917 % 2400, 466 + i * 2.4, shophouse(i % 6), 0.36 + i * 0.004) for i in range(34)))
    outline = ("195,880 250,1060 420,1130 900,1130 1150,1100 1400,1130 1750,1130 1900,1180 2350,1180 2500,1130 "
               "3000,1130 3500,1125 3790,1070 3905,880 3790,680 3450,570 2700,555 2000,555 1300,555 650,570 300,690")
    s.land(outline, PAVING, QUAY, lip="#B8B0C8")
    s.paint("land", path(trace(spline(pairs(outline), closed=True)), cobbles()))
    for x, y in ((420, 820), (1070, 800), (1690, 800), (2180, 680), (1870, 1080), (2400, 1090), (3190, 1080),
                 (3080, 790), *s.sites):
        s.patch(x, y, 150, 50, exact("#C88868"))
    s.pond(1080, 1020, 130, 36, "#4858A8", "#B8B0C8")
    s.road("#F8D0A8", "#A87880", paved=True)

    s.place(*((shophouse(i), x, y, 0.85)
              for i, (x, y) in enumerate(((470, 690), (930, 630), (1090, 650), (1230, 610), (1640, 630), (1800, 620),
                                          (2440, 620), (2580, 610), (2980, 640), (3140, 620), (3290, 650),
                                          (3690, 760)))))
    s.place(*((STALLS[i % 4], x, y, 0.95)
              for i, (x, y) in enumerate(((420, 800), (1010, 780), (1130, 770), (1690, 780), (2060, 660), (2180, 650),
                                          (2300, 660), (3080, 770), (1870, 1060), (2400, 1080), (3130, 1080),
                                          (3260, 1060), (430, 1090)))))
    for x0, x1, y in ((900, 1240, 700), (1980, 2400, 650), (2960, 3300, 730), (3050, 3380, 1090)):
        s.put(line(f"M0 0V-150M{x1 - x0} 0V-150", "#5A3C40", 5)
              + props.garland((0, -148), (x1 - x0, -148), LANTERNS, 20, 40),
              x0, y + 24)
    s.place((plants.lily_pads(), 1040, 1030), (floating_lantern(), 1120, 1034, 0.8), (boats.junk(), 900, 1345, 0.85),
            (boats.junk(BRASS), 1650, 1345, 0.8, True), (boats.junk("#C868C0"), 2850, 1345, 0.85),
            (boats.junk(), 330, 560, 0.45))
    s.offshore(boats.junk(), floating_lantern(), boats.junk(BRASS))
    s.scatter([WISTERIA, plants.umbrella_pine("#58A090")], 12, (240, 620, 3860, 1120), 0.9)
    s.scatter([lantern_post(0), lantern_post(1)], 24, (240, 700, 3860, 1130), 0.9, 2)
    s.scatter([props.BARREL, props.CRATES, props.pot(JADE, "#F878B0"), props.parasol(LACQUER)], 36, spacing=1.3)
    s.scatter([floating_lantern()], 70, (200, 1200, 3900, 2600), 0.9, 2, afloat=True)
    return s


def backdrop():
    b = Backdrop(7)
    b.paint(sky.stars((0, 0, 2048, 800), 170), at(1500, 690, sky.moon(62)),
            sky.mountains(932, [(1300, 900, 130), (300, 1200, 260), (1950, 900, 220)], "#585098", foot="#A868A8"))
    b.place(*((LANTERNS[1], 560 + i * 331 % 900, 800 - i * 80, 0.5 + i % 3 * 0.2) for i in range(9)))
    b.sea()
    b.paint(glitter(1500, 940, 1200, "#FFE8C8", 50), glitter(220, 1120, 1290, "#FFB060", 120),
            glitter(1880, 1130, 1290, "#FFB060", 90))
    b.headland("-90,1050 200,1056 480,1030 440,970 -90,940", PAVING[0], QUAY)
    b.headland("1700,1040 1880,1060 2140,1056 2140,980 1760,990", PAVING[0], QUAY)
    b.place((shophouse(3), 380, 1000), (teahouse(), 150, 1020, 0.9), (lantern_tower(), 1900, 1034, 0.9),
            (boats.junk(), 1150, 990, 0.4))
    b.strew([floating_lantern()], 9, (380, 1120, 1700, 1270), 0.9)
    b.ledge("#A87060", "planks")
    big = [at(0, 0, lantern, 2) for lantern in LANTERNS]
    b.paint(props.garland((-20, 600), (520, -10), big, 110, 90), props.garland((1530, -10), (2070, 600), big, 110, 90))
    b.place((lantern_post(0), 50, 1420, 2.4), (lantern_post(1), 2000, 1420, 2.4, True), (props.CRATES, 210, 1490, 2.4))
    return b


land = stretch()
publish(land, [noodle_stall(), lantern_shop(), puppet_theatre(), teahouse(), lantern_tower()], backdrop(),
        emblem(land, lantern_tower(), 0.62, PAVING[0], lantern_post(), WISTERIA))
