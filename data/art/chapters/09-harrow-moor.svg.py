"""Harrow Moor: heather, tors and tarns, with the rain just clearing."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Eaves, Flat, Gable, cone, dome, flag, house, tower
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, INK, LAGOON, RED, SLATE, TIMBER, WHITE, exact, shade
from scenery.curves import blob
from scenery.ground import pool
from scenery.shores import Crags
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, drawn, ellipse, glow, line, path, prop, rect, ring, soft

MOOR = ("#C8CC84", "#80A05C")
GRANITE = "#9498A8"
PURPLE = "#A070B0"
HEATHER = [plants.heather(), plants.heather("#C884BC"), plants.heather("#8C64B0")]
TARN = "#6890B0"
HIGHLAND_COW = animals.cow("#C87840", "#A05830")
COPPER = "#D08450"


@prop(80, 130)
def tor():
    boulder = props.rock(GRANITE)
    return (at(-6, -46, boulder, 1.15, squash=1.35) + at(-24, -4, boulder, 1.3, squash=1.1) + at(42, 2, boulder, 0.9)
            + at(-60, 8, HEATHER[0]))


def croft():
    return (house(200, 66, 110, "#E4E0D4", Eaves("#84A458", 70, "turf", chimney=True), "bdb", "w", "stone", RED)
            + at(116, 32, props.heap("#6C5448")) + at(-120, 38, props.stone_wall()) + at(20, 42, animals.SHEEP, 1.1))


def stone_circle():
    stone = props.menhir()
    trilithon = (at(-30, 0, stone, 1.3) + at(30, 0, stone, 1.3) + rect(-62, -126, 124, 28, shade(GRANITE, 0.25), 8)
                 + rect(-62, -128, 112, 21, soft(GRANITE), 8))
    return (ellipse(0, -6, 150, 48, "#98B870")
            + at(0, -6, ring(0, 0, 84, exact("#B8F0E8"), 7, 0.8, "22 12"), squash=0.32) + at(0, -40, trilithon)
            + at(-104, -28, stone, 1.05) + at(106, -28, stone, 1.05, True) + glow(0, -24, 90, "#A8F0E8", 0.6)
            + at(0, 0, props.crystals("#68D8D8"), 1.2) + at(-140, 10, stone, 1.15) + at(142, 10, stone, 1.1)
            + at(-66, 38, stone, 0.8) + at(70, 38, stone, 0.75, True))


def weavers_mill():
    def cloth(colour):
        return rect(-17, 0, 34, 48, colour, 2) + line("M-8 0V48M8 0V48M-17 14H17M-17 34H17", WHITE, 4, 0.35, butt=True)

    lines = (line("M-60 0V-70M60 8V-62", TIMBER, 5)
             + props.garland((-60, -68), (60, -60), [cloth(c) for c in (RED, LAGOON, PURPLE)], 4, 40))
    return (at(104, -20,
               tower(22, 16, 250, "#A87060", bands=[(0.9, 0.96, INK)], texture="brick") + at(0, -264, drawn("smoke")))
            + house(190, 160, 100, "#B8B0A8", Eaves(SLATE, 54, attic="oo"), "aaaa/aaaa/wGw", "a/a/a", "stone",
                    "#3C7868")
            + at(-100, 38, lines) + at(100, 34, props.heap(), 0.8))


def workshop():
    def cog(r):
        return (ring(0, 0, r, BRASS, r * 0.5, dash=f"{r * 0.39:.1f}") + circle(0, 0, r * 0.85, soft(BRASS))
                + circle(0, 0, r * 0.3, TIMBER))

    lens = (line("M0 0L-18-44L-50-64", BRASS, 7) + circle(-72, -78, 28, "#BCE8F0", 0.8) + ring(-72, -78, 28, BRASS, 7)
            + line("M-86-84q6-12 18-12", WHITE, 4))
    boiler = (tower(36, 36, 96, COPPER, "c/.", [(0.12, 0.18, BRASS), (0.9, 0.96, BRASS)])
              + at(0, -96, dome(36, 26, COPPER, False)) + line("M0-118V-150H22V-172", SLATE, 11)
              + at(24, -186, drawn("smoke")))
    return (at(-70, -116, lens)
            + at(-10, 0,
                 house(160, 92, 110, "#A86858", Gable("#58A098", 62, "ribs", trim=COPPER), "Gp", "pp", "brick", BRASS))
            + at(-48, -108, cog(21)) + at(112, 20, boiler) + at(-146, 6, cog(24)) + at(-116, 22, cog(14)))


def keep():
    turret = tower(34, 34, 110, "#C4BCB4", "i/i", texture="stone", grounded=False)
    brazier = (glow(0, -40, 130, "#FFC070") + at(0, -16, props.flame(1.5))
               + path("M-32-26H32Q26 0 0 2Q-26 0-32-26Z", INK) + line("M-14 0l-8 20M14 0l8 20", INK, 6))
    banner = path("M-17 0H17V60L0 48L-17 60Z", PURPLE) + at(0, 24, sky.sparkle(12, BRASS))
    return (at(0, -268, brazier)
            + house(140, 230, 110, "#C4BCB4", Flat(GRANITE, 20), "iai/i.i/G", "i/a/i", "stone", TIMBER)
            + at(-38, -146, banner)
            + at(104, 14, turret + at(0, -110, cone(44, 70, PURPLE) + at(0, -66, flag(BRASS, 30))))
            + at(-130, 18, HEATHER[1], 1.2))


def stretch():
    s = Stretch(9)
    s.paint("sky", at(1650, 620, sky.rainbow(430)))
    s.weather(12)
    s.paint("sky",
            *(at(x, y, sky.cloud("#8C98B8", i), 2.3)
              for i, (x, y) in enumerate(((2600, 250), (2980, 210), (3330, 260), (800, 230)))))
    s.paint("far", sky.mountains(HORIZON, [(2500, 1200, 190), (900, 1000, 170), (3200, 900, 150)], "#808CB0"))
    s.hills(480, 2300, 500, [60, 120, 70, 50], "#9884AC", [props.rock(GRANITE), animals.SHEEP], 15)
    s.hills(1500, 3760, 540, [40, 90, 140, 90, 120, 50], "#90B088", [plants.fir("#4C7068")], 18)
    s.land("190,880 280,1040 520,1140 850,1130 1080,1070 1350,1130 1650,1090 1950,1150 2300,1160 2550,1090 2850,1150 "
           "3150,1100 3450,1140 3770,1050 3905,880 3780,680 3400,560 2700,540 2000,545 1300,540 700,560 320,690",
           MOOR, Crags("#80849C", 104))
    for x, y in ((480, 740), (1000, 1000), (1500, 600), (1750, 1020), (2400, 660), (2500, 1020), (3150, 660),
                 (3300, 1060), (900, 640)):
        s.patch(x, y, 230, 70, PURPLE)
    s.land(blob(1000, 620, 170, 40), MOOR, Crags(GRANITE, 54), inland=True)
    s.land(blob(3090, 600, 160, 36), MOOR, Crags(GRANITE, 50), inland=True)
    s.pond(1770, 660, 150, 44, TARN, "#6C7858")
    s.pond(2480, 1030, 100, 30, TARN, "#6C7858")
    s.road("#D4CCB8", "#8C8880", paved=True)

    s.place((tor(), 1000, 624, 0.95), (tor(), 2480, 640, 0.8), (tor(), 3090, 606, 0.7), (tor(), 1690, 1040, 0.8),
            (HIGHLAND_COW, 1020, 1030), (HIGHLAND_COW, 2300, 820, 0.95), (HIGHLAND_COW, 3130, 1040, 1, True),
            (animals.deer("#906850"), 1500, 630, 0.8), (props.sea_stack("#80849C"), 1080, 1330, 0.8),
            (props.sea_stack("#80849C"), 2560, 1340, 0.7), (boats.steamer(RED), 1750, 1330),
            (boats.WRECK, 3200, 1320, 0.9))
    s.row(props.stone_wall(), (360, 790), (500, 700), 3, 0.8)
    s.row(props.stone_wall(), (1950, 1105), (2330, 1115), 5, 0.9)
    s.row(props.stone_wall(), (2600, 620), (2850, 610), 4, 0.7)
    s.offshore(boats.steamer(), props.sea_stack("#80849C"), animals.whale())
    s.scatter([plants.bare_tree(), plants.tree("#6C8C58", RED), props.menhir()], 16, spacing=1.6)
    s.scatter([animals.SHEEP, props.rock(GRANITE, top="#98AC70")], 26, scale=0.85, spacing=1.3)
    s.scatter(HEATHER, 190, spacing=0.8)
    s.scatter([plants.tuft("#B8A860"), plants.flowers(WHITE, "#8C9860")], 50)
    s.scatter([props.rock("#80849C", True)], 10, (140, 600, 3950, 1340), 0.75, 2, afloat=True)
    s.paint("air", sky.rain((2400, 280, 3500, 900), 170), sky.rain((600, 260, 1000, 600), 40))
    return s


def backdrop():
    b = Backdrop(9)
    b.put(sky.rainbow(520), 1300, 1080)
    b.clouds()
    b.place((sky.cloud("#8C98B8", 1), 250, 560, 3), (sky.cloud("#98A4C0"), 560, 500, 2.2))
    b.paint(sky.mountains(934, [(1500, 1200, 170), (400, 1400, 240)], "#8894B4"))
    b.slope("-40,900 500,880 1000,930 1500,900 2090,860", "#AC90BC")
    b.slope("-40,980 500,1010 1100,1000 1600,960 2090,940", "#A4B484")
    b.paint(pool(blob(1000, 1075, 420, 44), "#8CACC4", "#7C8C70"))
    b.put(keep(), 1870, 1000, 0.85)
    b.slope("-40,1080 400,1120 1000,1190 1600,1150 2090,1100", "#88A460")
    b.place((tor(), 90, 1140, 2), (props.menhir(), 330, 1190, 1.6), (props.menhir(), 430, 1200, 1.1),
            (HIGHLAND_COW, 1760, 1210, 1.8))
    b.strew(HEATHER + [plants.tuft("#B8A860")], 34, (0, 1230, 2048, 1300), 1.5)
    b.paint(sky.rain((0, 600, 700, 1100), 70))
    b.ledge("#9898A4", "flags")
    b.place((HEATHER[0], 80, 1460, 3.4), (HEATHER[1], 200, 1510, 2.6),
            (props.rock(GRANITE, top="#98AC70"), 1930, 1480, 1.9))
    return b


land = stretch()
publish(land, [croft(), stone_circle(), weavers_mill(), workshop(), keep()], backdrop(),
        emblem(land, keep(), 0.66, MOOR[1], props.menhir(), HEATHER[0]))
