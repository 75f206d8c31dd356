"""Cinder Isle: basalt columns, lava and hot springs under a smoking volcano at sunset."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import (Eaves, Flat, Gable, Hip, arch, deck, dome, finial, flag, gallery, house, ladder,
                                  tower, wheel)
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, FOAM, INK, PARCHMENT, RED, STONE, TIMBER, WHITE, exact
from scenery.curves import blob, pairs
from scenery.ground import glitter
from scenery.shores import Columns
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, ellipse, faded, glow, line, path, rect

ASH = ("#A88C98", "#787088")
BASALT = "#686880"
LAVA, CRUST = "#FF6C2C", "#C8482C"
SPRING = "#58D8D0"
FERNS = [plants.fern("#58A868"), plants.fern("#80B858", "#FF7848")]
TREE_FERN = plants.palm("#58A868", 8, "#48784C")
STEAM = faded(sky.plume("#F8E4E4", 4, 9), 0.6)


def hot_baths():
    bathhouse = (house(150, 84, 80, "#F0DCC8", Flat(STONE, 0), "AAA", "a")
                 + at(0, -84, dome(58, 58, "#48B0B0") + at(0, -56, finial())))
    tub = (tower(104, 104, 26, "#D8C8C0", texture="stone") + ellipse(0, -26, 92, 18, exact(SPRING))
           + line("M-50-28h30M10-22h40", FOAM, 3, 0.8))
    duck = at(0, 0, animals.swan("#FFD848"), 0.6)
    return (at(30, -36, bathhouse) + at(-24, 34, tub) + at(-10, 12, duck) + at(-92, -6, STEAM, 0.6)
            + at(130, 26, FERNS[1]))


def forge():
    anvil = (tower(15, 14, 18, TIMBER) + path("M-34-44H26V-34Q10-32 12-20H-12Q-10-32-20-34Z", "#B8C0D4")
             + at(0, -52, sky.sparkle(12, "#FFB040")))
    furnace = (tower(54, 28, 220, "#B07060", bands=[(0.9, 0.96, INK)], texture="brick") + at(0, -222, props.flame(0.9))
               + at(-2, 10,
                    arch(56, 64, STONE) + arch(44, 57, "#6C2C28") + glow(0, -20, 90, "#FF9040") + props.flame(0.85)))
    return (at(-44, -6, house(160, 86, 110, "#A8A0AC", Gable("#C86848", 66, "ribs", "o"), "Gp", "w", "stone", TIMBER))
            + at(88, 12, furnace) + at(-30, 44, anvil) + at(-160, 20, props.BARREL))


def sounding_station():
    gauge = rect(-8, -120, 16, 122, WHITE, 2) + line("M0-116V0", RED, 16, dash="14", butt=True)
    derrick = (line("M0 0V-140L84-170M0-90L60-160", TIMBER, 9) + line("M82-168V-60", PARCHMENT, 3, dash="12 3")
               + path("M76-62h12l5 34h-22Z", BRASS) + at(0, -40, wheel(24, RED, 6)))
    hut = house(120, 74, 90, "#F0E4D4", Eaves("#3C78A0", 48, "ribs", chimney=True), "odo", "o", "planks", RED, False)
    return (deck(250, 120, 40) + at(-40, -46, hut) + at(84, -40, derrick) + at(-168, 8, gauge) + at(-70, 26, ladder(52))
            + at(60, 38, boats.BUOY, 0.8))


def balloon_dock():
    return (at(-96, -4,
               house(90, 64, 70, "#D8B890", Hip("#48B0B0", 40, "ribs"), "dw", "w", "planks", RED)
               + at(0, -102, flag(BRASS)))
            + at(40, 8, deck(170, 120, 44)) + line("M-30-36L22-78M124-46L62-78", PARCHMENT, 2.5)
            + glow(42, -130, 110, "#FFB060", 0.5) + at(42, -62, props.balloon("#F05848", "#FFE8B0"), 1.6)
            + at(-6, 32, ladder(54)) + at(130, 30, props.CRATES))


def ember_light():
    veins = line("M-40-20l14-34l-8-30l18-36M30-40l-10-40l14-30l-12-50M-14-170l10-40", exact("#FF9040"), 4)
    cage = line("M-34 0Q-52-50-20-96M34 0Q52-50 20-96", BRASS, 6)
    floor, rail = gallery(58, BRASS)
    return (tower(66, 40, 240, "#686078", "./a/./d", [(0.3, 0.34, BRASS), (0.86, 0.9, BRASS)], "boards", "#E06040")
            + veins + at(0, -248, glow(0, -50, 150, "#FF9850") + floor + at(0, 0, props.crystals(), 2.3) + cage + rail)
            + at(-80, 18, props.crystals()) + at(78, 20, props.rock(BASALT), 0.7))


def stretch():
    s = Stretch(13)
    s.paint("sky", at(760, 420, sky.sun(84, "#FFC878")), sky.stars((400, -1700, 3700, -200), 160),
            at(2900, -500, props.balloon(), 1.2))
    s.weather(8)
    s.paint("sea", glitter(760, 446, 600, "#FFD898", 90))
    s.paint("far", sky.mountains(HORIZON, [(3100, 900, 170), (1400, 600, 120)], "#8C5C88", foot="#D88C88"))
    s.hills(950, 3740, 520, [40, 70, 50, 80, 60, 40], "#7C5C80", [plants.bare_tree()], 15)
    s.paint("behind", at(2120, 620, sky.volcano(1300, 350, "#6C5470")))
    s.land("190,880 290,1040 600,1140 950,1100 1300,1150 1600,1120 1850,1100 2150,1170 2450,1100 2800,1150 3150,1130 "
           "3450,1100 3770,1040 3905,880 3780,680 3400,570 2700,570 2000,590 1300,570 700,590 320,690",
           ASH, Columns(BASALT, 110), lip="#54485C")
    s.land(blob(1050, 660, 150, 36), ASH, Columns(BASALT, 60), "#54485C", True)
    s.land(blob(3120, 640, 140, 34), ASH, Columns(BASALT, 70), "#54485C", True)
    for x, y in ((480, 960), (1050, 1020), (560, 650), (3300, 1060), (3660, 720)):
        s.patch(x, y, 190, 60, "#689868")
    for course, x, y in (("2020,455 1960,560 1850,660 1760,760 1780,900 1770,1010 1780,1104", 1780, 1102),
                         ("2225,425 2300,550 2440,660 2520,760 2480,900 2470,1010 2460,1102", 2460, 1100)):
        s.paint("land", *(glow(*point, 130, "#FF8040", 0.3) for point in pairs(course)))
        s.river(course, (16, 84), LAVA, CRUST, shining=True)
        s.paint("land", glow(x, y + 70, 150, "#FF8040", 0.6), at(x, y, props.waterfall(66, 120, exact("#FF8838"))))
        s.put(STEAM, x + 30, y + 130, 0.8)
    s.pond(1030, 1030, 90, 28, SPRING, "#E0C878", shining=True)
    s.pond(3420, 1040, 100, 26, SPRING, "#E0C878", shining=True)
    s.road("#D8B8A8", "#8C6C78", paved=True, bridge="#9890A4")

    s.place((STEAM, 1020, 1030, 0.6), (STEAM, 3430, 1044, 0.55), (STEAM, 1060, 660, 0.7),
            (props.crystals(), 3120, 640, 1.3), (boats.rowboat(), 2900, 1340, 0.8), (boats.BUOY, 3050, 1350),
            (boats.WRECK, 1130, 1330), (props.sea_stack(BASALT), 560, 1370, 0.7))
    s.offshore(props.rock(BASALT, True), boats.steamer(), boats.BUOY)
    s.scatter([TREE_FERN], 14, (260, 600, 1200, 1120), 0.8, 0.8)
    s.scatter([TREE_FERN], 10, (2700, 600, 3860, 1120), 0.8, 0.8)
    s.scatter([plants.bare_tree("#3C3044"), props.crystals(), props.rock(BASALT)], 40, (1200, 600, 3100, 1150), 0.85,
              1.2)
    s.scatter(FERNS, 56, scale=0.85)
    s.scatter([plants.tuft("#C89060"), plants.flowers("#FF8848", "#588860")], 60)
    s.scatter([props.rock(BASALT, True)], 14, (140, 600, 3950, 1400), 0.75, 1.6, afloat=True)
    s.paint("air", sky.specks((1400, 100, 2900, 900), 90, "#FFB050", (1.8, 4), 1))
    return s


def backdrop():
    b = Backdrop(13)
    b.clouds()
    b.put(sky.sun(90, "#FFC878"), 640, 900)
    b.sea()
    b.paint(glitter(640, 938, 1250, "#FFD098", 100), at(1760, 960, sky.volcano(1000, 330, "#6C5470")))
    b.headland("1200,966 1600,990 2140,990 2140,940 1500,946", ASH[1], Columns(BASALT, 26))
    b.headland("-90,1010 140,1030 360,1000 280,950 -90,940", ASH[0], Columns(BASALT, 170))
    b.place((ember_light(), 170, 996, 0.85), (props.balloon(), 1150, 720, 0.5), (props.rock(BASALT, True), 480, 1190),
            (props.rock(BASALT, True), 1560, 1130, 0.8), (TREE_FERN, 2010, 1320, 2.4))
    b.paint(sky.specks((1300, 400, 2048, 1000), 36, "#FFB050", (2, 4)))
    b.ledge("#7C708C", "flags")
    b.place((FERNS[1], 80, 1470, 3), (props.crystals(), 1930, 1480, 2.8))
    return b


land = stretch()
publish(land, [hot_baths(), forge(), sounding_station(), balloon_dock(), ember_light()], backdrop(),
        emblem(land, at(0, 0, sky.volcano(420, 230, "#6C5470")), 0.62, ASH[1], TREE_FERN, props.crystals()))
