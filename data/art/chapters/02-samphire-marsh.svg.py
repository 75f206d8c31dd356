"""Samphire Marsh: low islets, creeks and reed beds in the dawn mist."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import (Eaves, Gable, Hip, cone, deck, dome, finial, gallery, house, ladder, lamp_room, tower,
                                  wheel)
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, DEEP_SEA, LAGOON, PLANK, RED, SLATE, STRAW, TIMBER, WHITE, shade
from scenery.ground import glitter
from scenery.shores import Bank
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, drawn, ellipse, line, path, plump, ring, shadow

GRASS = ("#CCD096", "#8CAA70")
MUD = Bank("#A08C78", 20)
CREEK = "#94BCC4"
TARRED = "#5C6070"
REEDS = [plants.reeds(), plants.reeds("#C8B468"), plants.reeds("#88A468", None)]
WILLOW = plants.willow()


def stilt_hut(wall, roof=STRAW):
    return (deck(150, 110, 40, wet=True)
            + at(0, -42, house(100, 62, 80, wall, Gable(roof, 58, "thatch", "o"), "dw", "w", "boards", grounded=False)))


def eel_hut():
    trap = (path("M-26-16Q10-24 28-8Q10 6-26 0Z", STRAW) + line("M-12-18V2M2-19V1M14-15V-2", TIMBER, 2)
            + ellipse(-26, -8, 5, 9, TIMBER))
    hut = house(130, 76, 100, "#7C98A0", Gable(STRAW, 78, "thatch", "o", chimney=True), "db", "ww", "boards", CORAL,
                False)
    return (deck(220, 140, 44) + at(14, -48, hut) + at(-110, 24, ladder(52)) + at(-112, -40, trap)
            + at(128, 26, props.drying_rack("#5C7468"), 0.9) + at(-30, 38, trap))


def salt_house():
    kiln = (tower(44, 30, 150, "#C88468", "i/.", texture="brick")
            + at(0, -150, cone(38, 54, SLATE) + at(2, -66, drawn("smoke"))))
    return (at(96, -14, kiln)
            + at(-30, 0, house(180, 84, 110, WHITE, Eaves("#C8705C", 62, "ribs", "w"), "wGw", "w", "planks", LAGOON))
            + at(110, 34, props.heap(), 1.3) + at(-150, 26, props.heap()) + at(56, 42, props.BARREL))


def wind_pump():
    vanes = "".join(at(0, 0, path("M-4-22L-13-76H13L4-22Z", CORAL if i % 3 == 0 else WHITE), turn=30 * i)
                    for i in range(12))
    rotor = ring(0, 0, 58, TIMBER, 4) + vanes + ring(0, 0, 24, TIMBER, 5) + circle(0, 0, 11, BRASS)
    tail = line("M0 0L104-10", TIMBER, 5) + plump("M80-10L126-36V12Z", CORAL, 4)
    return (tower(58, 30, 170, TARRED, "o/w/d", texture="boards", accent=CORAL)
            + at(0, -170, dome(36, 36, WHITE, False)) + at(-8, -184, tail + rotor) + at(76, -24, wheel(40))
            + at(-84, 16, REEDS[1]))


def heron_hide():
    hide = house(120, 66, 100, "#9CA868", Hip(STRAW, 70, "thatch"), "pp", "p", "boards", grounded=False)
    nest = ellipse(0, 0, 28, 10, TIMBER) + line("M-30-4L26 4M-24 6L30-6", PLANK, 2.5) + at(0, -2, animals.wader(), 0.9)
    return (deck(170, 130, 104) + at(4, -108, hide) + at(-82, 26, ladder(112, 20)) + at(2, -246, nest)
            + at(-108, -100, props.spyglass(0.8)) + at(100, 20, REEDS[0]) + at(40, 30, REEDS[1]))


def marsh_light():
    legs = (line("M-84 6L-48-130M84 6L48-130M-6 22V-130", RED, 10)
            + line("M-80-6L-6-70L80-6M-64-68L-6-126L64-68M-66-66L-6-58L66-66M-64-66L-6 12L64-66", shade(RED), 4))
    floor, rail = gallery(84, DEEP_SEA)
    cabin = (tower(60, 56, 78, WHITE, "wdw", texture="boards", accent=RED, grounded=False)
             + at(0, -78, cone(72, 50, RED, "ribs")))
    return (shadow(90) + legs + at(0, -138, floor + cabin + rail)
            + at(0, -256, lamp_room(21, DEEP_SEA, cone(30, 30, RED) + at(0, -28, finial()))))


def stretch():
    s = Stretch(2)
    s.paint("sky", at(1750, 400, sky.sun(70, "#FFE4C4")))
    s.weather(6)
    s.paint("far", sky.hills(300, 1500, HORIZON, [20, 34, 22, 30], "#BCB4D0"),
            sky.hills(2100, 3800, HORIZON, [24, 40, 20, 36, 18], "#BCB4D0"))
    s.paint("sea", glitter(1750, 446, 640, "#FFF4DC"))
    s.hills(420, 1560, 462, [14, 22, 16], "#A8C490", [WILLOW, plants.poplar("#88A480")], 18)
    s.hills(1960, 3700, 462, [16, 24, 14, 22], "#A8C490", [WILLOW, plants.poplar("#88A480")], 27)
    s.land("190,880 300,980 480,1010 560,1130 800,1150 960,1050 990,900 1010,760 1060,640 800,570 480,610 280,720",
           GRASS, MUD)
    s.land("1130,900 1170,1060 1380,1150 1600,1100 1680,960 1660,800 1640,660 1400,590 1200,640 1160,780", GRASS, MUD)
    s.land("1830,860 1840,1040 2000,1160 2260,1150 2400,1040 2420,860 2520,700 2440,580 2100,570 1880,640", GRASS, MUD)
    s.land("2580,920 2600,1100 2860,1170 3150,1110 3450,1150 3740,1060 3905,880 3780,690 3400,560 2950,570 2690,690",
           GRASS, MUD)
    for x, y, colour in ((420, 720, "#B494C0"), (1400, 660, "#C88878"), (2250, 920, "#B494C0"), (3400, 1070, "#C88878"),
                         (3150, 680, "#B494C0")):
        s.patch(x, y, 200, 60, colour)
    s.pond(3120, 760, 130, 42, CREEK, MUD.colour)
    s.pond(3480, 1040, 150, 40, CREEK, MUD.colour)
    s.pond(560, 650, 90, 22, CREEK, MUD.colour)
    s.pond(2200, 630, 100, 22, CREEK, MUD.colour)
    s.road("#E8DCB8", "#B0A07C")

    s.place((stilt_hut("#C89880"), 1090, 600, 0.6), (stilt_hut(TARRED), 2590, 680, 0.65),
            (stilt_hut("#9CB4A8"), 1760, 720, 0.7), (stilt_hut("#C89880"), 3060, 1290, 0.9), (WILLOW, 420, 700),
            (WILLOW, 2390, 660), (WILLOW, 3690, 760, 1.1), (props.heap(), 1590, 720, 0.8),
            (props.heap(), 1225, 740, 0.7), (props.drying_rack(), 2980, 640, 0.7), (plants.lily_pads(), 3090, 770),
            (plants.lily_pads(), 3520, 1050), (animals.swan(), 2200, 642, 0.7), (animals.wader(), 580, 660, 0.7),
            (animals.wader(), 3170, 775, 0.8), (animals.wader(WHITE), 3420, 1056),
            (boats.rowboat("#7C98A0"), 1050, 1200, 0.8), (boats.sailboat("#A8584C"), 1760, 1300, 0.9),
            (boats.rowboat(CORAL), 2890, 1300, 0.75), (animals.swan(), 2480, 1200), (animals.swan(), 2545, 1225, 0.6),
            (animals.swan(), 2590, 1210, 0.6))
    s.row(props.POST, (1250, 1240), (1520, 1290), 6, 0.8)
    s.offshore(boats.rowboat(), animals.swan(), boats.sailboat("#A8584C"))
    s.scatter([WILLOW, plants.poplar("#88A468")], 14, (300, 580, 3800, 760), 0.9)
    for x, y in ((340, 950), (900, 1020), (900, 640), (1240, 1070), (1580, 1060), (1900, 1020), (2340, 1040),
                 (1960, 630), (2700, 1100), (3150, 1070), (3680, 1020), (2760, 690), (3200, 630)):
        s.scatter(REEDS, 13, (x - 130, y - 70, x + 130, y + 70), spacing=0.55)
    s.scatter(REEDS + [plants.lily_pads(), animals.wader()], 46, (300, 620, 3800, 1330), afloat=True)
    s.scatter([plants.heather("#B494D0"), plants.tuft("#C06858"), plants.tuft("#88A468")], 120, spacing=1.2)
    s.paint("air", at(2300, 290, animals.flock(5)),
            *(sky.mist(x, y, 460, 46) for x, y in ((700, 560), (1700, 600), (2600, 540), (3300, 570))))
    return s


def backdrop():
    b = Backdrop(2)
    b.clouds()
    b.put(sky.sun(76, "#FFE4C4"), 1420, 870)
    b.paint(sky.hills(-200, 1200, 932, [40, 56, 30, 24], "#BCB4D0"), sky.hills(1600, 2300, 932, [30, 44], "#BCB4D0"))
    b.sea()
    b.paint(glitter(1420, 938, 1200, "#FFF4DC"))
    b.headland("700,962 950,972 1200,960 960,950", "#B4C0A0", Bank(MUD.colour, 5))
    b.strew([WILLOW], 3, (880, 955, 1040, 962), 0.34)
    b.headland("-80,1040 200,1070 520,1030 360,980 -80,960", "#A4B880", MUD)
    b.headland("1620,1080 1850,1120 2120,1100 2120,1000 1820,1020", "#A4B880", MUD)
    b.place((WILLOW, 50, 1000, 1.6), (wind_pump(), 250, 1030, 0.9), (marsh_light(), 1880, 1060, 0.95),
            (boats.rowboat(), 1620, 1200))
    b.strew(REEDS, 9, (20, 1040, 480, 1060), 0.7)
    b.paint(sky.mist(600, 960, 700, 50), sky.mist(1700, 1010, 500, 40))
    b.put(animals.wader(), 330, 1260, 2, True)
    b.strew(REEDS, 7, (-10, 1300, 240, 1330), 3)
    b.strew(REEDS, 6, (1840, 1300, 2060, 1330), 3)
    b.ledge("#B09870", "planks")
    b.place((plants.lily_pads(), 1730, 1268, 1.6), (drawn("rope-coil"), 1850, 1450, 0.8),
            (props.BARREL, 110, 1470, 3.2))
    return b


land = stretch()
publish(land, [eel_hut(), salt_house(), wind_pump(), heron_hide(), marsh_light()], backdrop(),
        emblem(land, wind_pump(), 0.62, GRASS[1], animals.wader(), WILLOW))
