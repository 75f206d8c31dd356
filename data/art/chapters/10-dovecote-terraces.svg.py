"""Dovecote Terraces: stepped tea gardens and waterfalls under limestone pinnacles."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import (Box, Eaves, Hip, cone, deck, dome, finial, house, lamp_room, pavilion, sign, steps,
                                  tower)
from scenery.backdrop import Backdrop, inward_points
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, INK, LAGOON, PARCHMENT, PLANK, RED, SAND, STONE, STRAW, TIMBER, WHITE, shade
from scenery.curves import blob, moved, pairs, puff
from scenery.ground import hedge
from scenery.shores import Crags, Wall
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, drawn, ellipse, line, path, rect, ring, shadow, soft

JADE = ("#B0DC90", "#5CAC70")
TEA = "#4C9C54"
VERMILION = "#E05840"
TILES = "#4C6880"
RETAINING = Wall("#B8B498", 34)
PINE = plants.umbrella_pine()
MAPLE = plants.tree("#E86850")
DOVE = animals.perched_dove()


def tea_pavilion():
    back, front = pavilion(140, 92, 120, VERMILION, Hip("#48A088", 48, "ribs", flare=18))
    teapot = (line("M-14-12l-12-8M14-18q14 0 2 12", LAGOON, 4) + ellipse(0, -12, 17, 13, soft(LAGOON))
              + circle(0, -27, 3.5, BRASS) + at(-28, -32, drawn("smoke"), 0.5))
    table = tower(16, 16, 22, TIMBER, grounded=False) + ellipse(0, -24, 42, 10, PLANK) + at(0, -24, teapot)
    crown = house(60, 26, 52, VERMILION, Hip("#48A088", 44, "ribs", flare=13), grounded=False) + at(0, -68, finial())
    return (deck(190, 150, 20) + at(0, -22, back + table + front + at(0, -126, crown)) + at(-44, 2, steps(56, 3))
            + at(150, 24, props.stone_lantern()))


def drying_house():
    def tray(x, y):
        return (line(f"M{x - 18} {y}v-14M{x + 18} {y}v-14", TIMBER, 4) + ellipse(x, y - 16, 34, 11, STRAW)
                + path(puff(x, y - 18, 25, 6, 9), TEA))

    vent = house(110, 30, 40, TIMBER, Eaves(STRAW, 28, "thatch"), "iiii", grounded=False)
    return (house(210, 80, 110, PARCHMENT, Hip(STRAW, 76, "thatch"), "pAAp", "pp", "frame") + at(0, -136, vent)
            + tray(-130, 36) + tray(-54, 46) + tray(24, 52) + at(130, 30, props.pot(STRAW, "#8CC868"), 1.2))


def moon_gate():
    wall = "M-150 0V-104H-84V-150H84V-104H150V0H38A62 62 0 1 0-38 0Z"

    def coping(x, y, w):
        return at(x, y, Eaves(TILES, 20, "ribs").draw(Box(w, 0, 14, WHITE, None)), turn=-4.5)

    return (shadow(140) + at(10, -16, MAPLE, 0.7) + at(10, -4, path(wall, shade(WHITE, 0.3))) + path(wall, soft(WHITE))
            + line("M-38-2A62 62 0 1 1 38-2", VERMILION, 10) + line("M-148-6H-46M46-6H148", STONE, 14, butt=True)
            + coping(-118, -104, 62) + coping(118, -104, 62) + coping(0, -150, 176) + ring(-116, -58, 14, VERMILION, 5)
            + ring(116, -58, 14, VERMILION, 5) + at(-150, 16, plants.bamboo(), 0.8) + at(96, 28, props.stone_lantern())
            + at(20, -176, DOVE))


def post_office():
    envelope = rect(-12, -8, 24, 17, WHITE, 2) + line("M-11-7L0 2L11-7", SAND, 2) + circle(0, 2, 3, RED)
    loft = (tower(58, 54, 210, WHITE, "iiii/iii/iiii/.", [(0.48, 0.51, "#78B0D8"), (0.73, 0.76, "#78B0D8")])
            + at(0, -210, cone(74, 80, "#5890C8") + at(0, -78, DOVE, 1.3)))
    postbox = tower(14, 14, 42, RED) + at(0, -42, dome(16, 12, RED, False)) + line("M-7-30H5", INK, 3)
    return (at(70, -12, loft)
            + at(-46, 10,
                 house(150, 80, 90, PARCHMENT, Hip("#5890C8", 52, "ribs", flare=10), "bdb", "w", accent=VERMILION))
            + at(-150, -62, sign(envelope, "#78B0D8")) + at(84, 38, postbox) + at(-70, -124, DOVE)
            + at(-26, -122, DOVE, 1, True) + at(-90, -230, animals.DOVE, 0.5) + at(170, -250, animals.DOVE, 0.4, True))


def cloud_light():
    result, y = shadow(90) + tower(76, 72, 22, STONE, texture="stone"), -22
    for r in (52, 45, 38):
        result += at(0, y,
                     tower(r, r - 3, 84, WHITE, "d" if r == 52 else "a", [(0, 0.08, VERMILION)], accent=VERMILION,
                           grounded=False)
                     + at(0, -72, cone(r + 28, 44, "#48A088", "ribs")))
        y -= 88
    return (result + at(0, y - 8, lamp_room(21, VERMILION, cone(44, 44, "#48A088", "ribs") + at(0, -40, finial())))
            + at(66, -130, sky.cloud(WHITE), 0.5) + at(-66, -216, sky.cloud(WHITE, 2), 0.55))


def terraces(s, x, y, rx, tiers):
    """A hill cut into steps, each planted along its edge."""
    for tier in range(tiers):
        reach, top = rx * (1 - tier / (tiers + 0.6)), y - tier * 52
        outline = blob(x + tier * 12, top, reach, 30 + reach * 0.12, 0.05)
        s.land(outline, ("#A8D880", "#84C468"), RETAINING, inland=True)
        front = [p for p in outline if p[1] > top + 6][::4]
        s.paint("land", hedge(moved(sorted(front), 0, -12), TEA, 18))


def stretch():
    s = Stretch(10)
    s.weather(6)
    for colour, crown, towers in (("#A8CCC8", "#94C4B4",
                                   ((600, 150, 210), (1050, 190, 290), (1500, 150, 240), (2250, 200, 300),
                                    (2900, 160, 250), (3500, 170, 230))),
                                  ("#88B4AC", "#5CA484",
                                   ((800, 170, 170), (1280, 200, 220), (1900, 180, 200), (2550, 220, 240),
                                    (3200, 190, 200)))):
        s.paint("far", *(at(x, HORIZON + 4, sky.pinnacle(w, h, colour, crown)) for x, w, h in towers))
    s.hills(480, 3700, 500, [50, 70, 50, 80, 50, 70, 40], "#7CBC8C", [PINE, plants.bamboo()], 48)
    s.paint("behind", *(sky.mist(x, 440, 420, 44, opacity=0.9) for x in (800, 1600, 2400, 3200)))
    s.land("190,880 290,1060 600,1150 1000,1180 1400,1150 1700,1120 1950,1160 2250,1120 2600,1180 3000,1150 3400,1120 "
           "3760,1050 3905,880 3780,680 3400,560 2700,540 2000,545 1300,540 700,560 320,690",
           JADE, Crags("#A8B4A0", 90))
    terraces(s, 1010, 640, 250, 3)
    terraces(s, 1640, 600, 260, 3)
    terraces(s, 2270, 610, 300, 4)
    terraces(s, 3060, 690, 230, 4)
    s.river("2330,712 2400,790 2330,880 2270,1000 2260,1124", (60, 84), "#78D0C8", "#A8C088")
    s.paint("land", at(2316, 500, props.waterfall(40, 222)), at(2260, 1120, props.waterfall(76, 100)))
    for points in ("330,790 430,730 560,690", "370,830 460,780 540,760", "1500,1090 1620,1020 1720,960",
                   "1580,1100 1670,1050 1740,1010", "3080,1090 3300,1020 3600,1040", "3200,1100 3350,1062 3520,1076"):
        s.hedge(points, TEA)
    s.road("#ECE4C8", "#A8A888", paved=True, bridge=VERMILION)

    s.place((PINE, 1040, 536, 0.8), (MAPLE, 1660, 500, 0.7), (PINE, 3100, 536, 0.7), (MAPLE, 2280, 456, 0.55),
            (props.parasol(VERMILION), 1000, 880), (boats.junk(PARCHMENT), 1250, 1350, 0.7),
            (boats.barge(TIMBER, (TEA, STRAW)), 3150, 1320), (props.sea_stack("#A8B4A0"), 620, 1350, 0.8),
            (animals.wader(WHITE), 2380, 820, 0.8))
    s.offshore(boats.junk(PARCHMENT), props.sea_stack("#A8B4A0"))
    s.scatter([plants.bamboo()], 12, (3560, 620, 3860, 820), spacing=0.5)
    s.scatter([plants.bamboo()], 10, (400, 580, 720, 680), spacing=0.5)
    s.scatter([PINE, MAPLE, plants.bamboo()], 20, (260, 720, 3860, 1160), 0.9)
    s.scatter([plants.bush(TEA), plants.bush(TEA, "#F8A8B8"), props.stone_lantern(), DOVE, props.rock("#A8B4A0")], 54,
              (260, 700, 3860, 1170), 0.85, 1.2)
    s.scatter([plants.tuft(), plants.flowers()], 70, (260, 700, 3860, 1170))
    s.paint("air",
            *(at(x, y, animals.DOVE, scale)
              for x, y, scale in ((560, 420, 0.5), (1380, 330, 0.45), (1980, 380, 0.55), (2750, 300, 0.4))))
    return s


def backdrop():
    b = Backdrop(10)
    b.clouds()
    for colour, crown, towers in (("#A8D0CC", "#98C8B8",
                                   ((480, 220, 300), (800, 180, 200), (1180, 200, 240), (1520, 240, 330))),
                                  ("#84B4AC", "#60A488",
                                   ((60, 340, 480), (300, 240, 330), (1750, 260, 360), (2010, 320, 500)))):
        b.paint(*(at(x, 940, sky.pinnacle(w, h, colour, crown)) for x, w, h in towers))
    b.sea()
    b.paint(sky.mist(500, 930, 800, 60, opacity=0.8), sky.mist(1600, 930, 800, 60, opacity=0.8))
    for tier in range(4):
        y, reach = 1230 - tier * 66, 620 - tier * 110
        for front in (f"-90,{y} {reach * 0.5},{y + 6} {reach},{y - 40}",
                      f"{2048 - reach},{y - 40} {2048 - reach * 0.5},{y + 6} 2140,{y}"):
            back = (f" {reach * 0.6},{y - 90} -90,{y - 100}"
                    if front[0] == "-" else f" 2140,{y - 100} {2048 - reach * 0.6},{y - 90}")
            b.headland(front + back, "#84C070", RETAINING, inland=tier > 0)
            b.paint(hedge(moved(inward_points(pairs(front)), 0, -14), TEA, 24))
    b.place((tea_pavilion(), 130, 996, 0.8), (cloud_light(), 1910, 996, 0.85),
            (boats.junk(PARCHMENT), 1120, 1020, 0.45), (animals.DOVE, 480, 640, 0.7))
    b.ledge("#A86850", "planks")
    b.place((plants.bamboo(), 20, 1340, 2.4), (DOVE, 190, 1470, 3.2, True), (DOVE, 1840, 1490, 2.8),
            (props.stone_lantern(), 1970, 1480, 3))
    return b


land = stretch()
publish(land, [tea_pavilion(), drying_house(), moon_gate(), post_office(), cloud_light()], backdrop(),
        emblem(land, post_office(), 0.66, JADE[1], plants.bamboo(), MAPLE))
