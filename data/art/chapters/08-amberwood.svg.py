"""Amberwood: deep autumn forest, with a logging river running down to a shipyard."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Eaves, Flat, Gable, Hip, arch, deck, finial, flag, house, ladder, masonry, tower, wheel
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import FOAM, INK, LAGOON, MOSS, PARCHMENT, PLANK, RED, SLATE, STONE, TIMBER, shade
from scenery.curves import puff
from scenery.ground import glitter
from scenery.shores import Bank, Crags
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, glow, line, path, shadow, soft

FLOOR = ("#D8C070", "#A8984C")
LOGS = "#B07848"
AMBER, RUSSET, SCARLET = "#F0A838", "#DC7434", "#CC4C3C"
WOOD = [plants.oak(RUSSET), plants.oak(AMBER), plants.tree(SCARLET), plants.birch("#F4CC48"), plants.fir("#4C8060"),
        plants.tree(AMBER)]
RIVER = "#5CA8AC"


def cabin():
    axe = tower(18, 17, 20, TIMBER) + line("M0-22L20-58", PLANK, 5) + path("M-10-20L-6-36L10-28L6-20Z", SLATE)
    return (house(150, 80, 120, LOGS, Gable("#5C8058", 76, attic="o", chimney=True, trim=PARCHMENT), "db", "ww", "logs",
                  RED)
            + at(112, 30, props.log_pile(), 1.1) + at(-146, 24, axe) + at(10, 38, props.pumpkin()))


def sawmill():
    blade = ("".join(at(0, 0, path("M-7-24L4-36L7-24Z", "#C8D0DC"), turn=i * 30) for i in range(12))
             + circle(0, 0, 26, soft("#C8D0DC")) + circle(0, 0, 5, INK))
    bench = (at(0, -36, blade) + line("M-40 0v-26M40 0v-26M-52-28H52", TIMBER, 10) + line("M-70-42H-20", LOGS, 20)
             + circle(-70, -42, 10, "#EBC58E"))
    return (house(170, 64, 110, "#A8A09C", Flat(STONE, 0), "G.w", "", "stone", TIMBER)
            + at(0, -64,
                 house(180, 62, 116, "#C05844", Eaves(SLATE, 60, "ribs", "w"), "www", "w", "boards", grounded=False))
            + at(128, -44, wheel(60, spokes=10), squash=1.05) + at(130, 22, path(puff(0, 0, 44, 8, 9), FOAM))
            + at(-110, 38, bench))


def tree_house():
    hut = house(104, 62, 80, "#E8C078", Gable("#3C8890", 56, attic="o"), "dw", "w", "planks", RED, False)
    trunk = (path("M-52 4Q-20-30-26-150H28Q22-30 56 4Q0 18-52 4Z", TIMBER)
             + path("M6-150H28Q22-30 56 4L20 10Z", shade(TIMBER, 0.3)) + at(-6, 8, arch(24, 40, INK, 0.7)))
    crown = "".join(plants.foliage(x, y, 72, 52, colour, x)
                    for x, y, colour in ((0, -300, AMBER), (86, -240, RUSSET), (-88, -244, RUSSET)))
    swing = line("M104-190V-40M132-190V-40", PARCHMENT, 2.5) + line("M98-38H138", PLANK, 7)
    return (shadow(120) + swing + crown + trunk + line("M-20-70L-70-120M20-70L70-120", TIMBER, 9)
            + at(0, -118, deck(170, 110, 6)) + at(4, -128, hut) + at(-78, 18, ladder(134, 16))
            + at(70, 22, plants.toadstools()))


def shipyard():
    ribs = "".join(f"M{x} -30Q{x + 22} -60 {x + 14} {-132 - x * 0.12:.0f}" for x in range(10, 130, 24))
    planking = "M-150-136Q-80-112 10-116V-78H66V-50H110Q96-24 70-22H-96Q-144-60-150-136Z"
    crane = (line("M120-10V-220L10-200M120-170L70-210", TIMBER, 9) + line("M20-200v34", PARCHMENT, 2.5)
             + line("M-20-160L60-168", PLANK, 10))
    return (deck(300, 100, 12) + crane + line(ribs + "M70-24Q150-30 158-160", "#E0B070", 8)
            + path(planking, soft("#38949C")) + path(planking, masonry("planks"))
            + line("M-150-136Q-80-112 10-116", PARCHMENT, 9) + line("M-110-6l16-64M-20 2l4-60M80 6l-8-44", TIMBER, 8)
            + at(-140, -138, flag(LAGOON)) + at(-62, 14, ladder(120, 8)) + at(130, 36, props.BARREL))


def lookout_light():
    legs = (line("M-70 4L-40-210M74 2L44-210M10 20L6-210", LOGS, 13)
            + line("M-68-8L8-84L70-10M-56-100L8-180L58-100M-56-100L8-88L58-100M-46-186L8-96L48-186", TIMBER, 6))
    room = house(86, 60, 76, LOGS, Hip(SCARLET, 56), "pp", "p", "logs", grounded=False)
    return (shadow(84) + legs + at(-34, 18, ladder(216, 14)) + at(0, -196, deck(130, 110, 6)) + glow(0, -240, 140)
            + at(2, -206, room) + at(2, -318, finial()) + at(-98, 16, WOOD[4], 0.7))


def leaves(box, count):
    return "".join(sky.specks(box, count + i, colour, (2.5, 5), 1) for i, colour in enumerate((AMBER, RUSSET, SCARLET)))


def stretch():
    s = Stretch(8)
    s.paint("sky", at(620, 340, sky.sun(60, "#FFE0A0")))
    s.weather(7)
    s.paint("far", sky.mountains(HORIZON, [(1500, 900, 200), (2900, 1100, 230), (2150, 800, 160)], "#A494AC"))
    s.hills(560, 3700, 480, [50, 90, 60, 100, 70, 90, 40], "#C8905C", WOOD[2:], 240)
    s.hills(420, 3760, 560, [60, 80, 60, 90, 60, 80, 50], "#B88848", WOOD, 270)
    s.land("190,880 290,1030 600,1120 950,1090 1250,1150 1550,1140 1850,1150 2150,1070 2330,930 2600,880 2850,930 "
           "3030,1080 3400,1140 3750,1070 3905,880 3780,680 3400,560 2700,540 2000,545 1300,540 700,560 320,690",
           FLOOR, Crags("#A08C80", 76))
    s.beach(2600, 1040, 440, 120, "#D8C098")
    s.river("1640,548 1560,640 1520,760 1560,880 1540,1020 1545,1144", (34, 100), RIVER, "#A08858")
    s.paint("land", at(1545, 1140, props.waterfall(88, 86)), at(1556, 870, line("M-16-8L18 10", LOGS, 13)),
            at(1540, 1090, line("M-20 6L20-8", LOGS, 13)))
    for x, y in ((480, 960), (1000, 680), (2150, 680), (2150, 980), (3000, 680), (3300, 1070), (1100, 1030)):
        s.patch(x, y, 190, 56, "#D87C3C")
    s.paint("land", leaves((420, 640, 2200, 1040), 70), leaves((3050, 640, 3700, 1040), 30))
    s.road("#F0D8A0", "#B88850")

    s.place((animals.deer(), 1000, 1010), (animals.deer("#C89060"), 1080, 1040, 0.7),
            (animals.deer(), 3100, 790, 0.85, True), (props.log_pile(), 2860, 1070),
            (props.log_pile(), 2320, 1060, 0.85), (props.campfire(), 2080, 1030, 0.8),
            (boats.tall_ship(sail=PARCHMENT), 3000, 1345, 0.8), (boats.rowboat(SCARLET), 2250, 1240, 0.75),
            (animals.swan("#B88858"), 800, 1270, 0.8), (animals.swan("#B88858"), 870, 1290, 0.6))
    s.offshore(boats.tall_ship(), boats.rowboat(), props.rock(wet=True))
    for x, y in s.sites[1::3] + s.sites[2:3]:
        s.scatter([WOOD[4]], 9, (x - 170, y - 200, x + 170, y - 80), 1.3, 0.5)
    s.scatter(WOOD, 120, (260, 550, 3860, 800), 1.1, 0.55)
    s.scatter(WOOD[2:], 22, (260, 800, 3860, 1140), 0.95, 0.7)
    s.scatter([plants.toadstools(), plants.fern("#C8903C"), plants.bush(SCARLET), props.pumpkin(),
               props.rock("#A8A09C", top=MOSS)],
              70, scale=0.85, spacing=1.1)
    s.scatter([props.rock("#A08C80", True)], 8, (140, 600, 3950, 1340), 0.75, 2, afloat=True)
    s.paint("air", leaves((400, 300, 3700, 1200), 24), at(2500, 250, animals.flock(5)))
    return s


def backdrop():
    b = Backdrop(8)
    b.clouds()
    b.put(sky.sun(64, "#FFE0A0"), 760, 800)
    b.paint(sky.mountains(932, [(1300, 900, 220), (300, 900, 190), (1800, 900, 260)], "#B0A0B4"))
    b.sea()
    b.paint(glitter(760, 940, 1200, "#FFE8B8"))
    b.headland("900,950 1400,966 2100,960 2100,920 1400,926", "#C89860", Bank("#A08070", 8))
    b.strew(WOOD[2:], 30, (1020, 940, 2040, 954), 0.45)
    b.headland("-90,1080 200,1090 520,1040 360,980 -90,960", FLOOR[1], Crags("#A08C80", 50))
    b.strew(WOOD, 7, (0, 990, 400, 1010), 1.1)
    b.put(cabin(), 300, 1056, 0.7)
    b.headland("1600,1130 1850,1170 2140,1160 2140,1050 1800,1060", FLOOR[1], Crags("#A08C80", 50))
    b.place((animals.deer(), 1720, 1124, 1.3), (WOOD[4], 1850, 1110, 1.8),
            (plants.great_tree((RUSSET, AMBER, RUSSET, SCARLET)), 2040, 1310, 1.05, True), (WOOD[3], 50, 1310, 1.8))
    b.paint(leaves((0, 500, 2048, 1300), 12))
    b.ledge("#A8784C", "earth", "#D89840")
    b.paint(leaves((0, 1330, 2048, 1536), 30))
    b.place((plants.toadstools(), 110, 1470, 3), (props.pumpkin(), 1950, 1470, 3.4), (props.pumpkin(), 1860, 1500, 2.2))
    return b


land = stretch()
publish(land, [cabin(), sawmill(), tree_house(), shipyard(), lookout_light()], backdrop(),
        emblem(land, tree_house(), 0.68, FLOOR[1], animals.deer(), WOOD[4]))
