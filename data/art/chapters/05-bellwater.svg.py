"""Bellwater: a brick town of canals and stepped gables among tulip fields."""

from scenery import animals, boats, plants, props
from scenery.architecture import (Flat, Gable, Hip, Stepped, colonnade, dome, finial, flag, house, lamp_room, sign,
                                  steps, tower)
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, DEEP_SEA, LAGOON, PARCHMENT, RED, STONE, TIMBER, WHITE
from scenery.curves import pairs, spline
from scenery.ground import cobbles, field
from scenery.shores import Bank, Wall
from scenery.stretch import Stretch
from scenery.svg import at, circle, drawn, line, path, prop, soft, trace

PAVING = ("#E4D4B0", "#CDB48C")
QUAY = Wall("#B4705C", 52)
FRONTS = ("#B85C4C", "#E0A850", "#5C8C88", "#8C5C68", "#D88C64", "#6C7CA4")
TULIPS = ["#E8484C", "#F8CC40", "#F090B8", "#9868C0", "#F88C3C"]
LIME = plants.tree("#6CA854")


@prop(56, 200)
def merchant_house(kind):
    roof = (Stepped, Stepped, Gable)[kind % 3](("#4E5878", "#A8503C")[kind % 2], 60, attic="o", trim=WHITE)
    return house(76, 112 + kind * 13 % 40, 70, FRONTS[kind % 6], roof, ("ww/ww/dw", "aa/ww/wd")[kind % 2], "w/w/w",
                 "brick", "#28584C")


def cheese(x, y):
    return at(x, y, tower(17, 17, 13, "#F8C43C", grounded=False))


def cheese_hall():
    stack = "".join(cheese(x, y) for x, y in ((-18, 0), (18, 3), (0, -12), (-36, 12), (0, 16)))
    return (house(180, 116, 120, "#C87850", Stepped("#4E5878", 104, attic="c"), "bbb/AAA", "aa/ww", "brick", RED)
            + at(-40, -212, flag(BRASS, 34)) + at(-140, 26, stack) + at(110, 32, props.cart("#F8C43C")))


def merchants_row():
    def shop(colour, h, roof, front):
        return house(92, h, 90, colour, roof, front, "w/w/w", "brick", CORAL)

    return (at(-94, -8, shop("#5C8C88", 170, Stepped("#A8503C", 70, attic="o"), "ww/bb/s"))
            + shop("#E8B858", 200, Gable("#4E5878", 62, attic="o", trim=WHITE), "aa/ww/wd")
            + at(94, 8, shop("#B85C4C", 160, Stepped("#4E5878", 76, attic="o"), "ww/aa/s"))
            + at(-172, 14, props.street_lamp()))


def flower_shop():
    pots = "".join(at(x, y, props.pot(DEEP_SEA, TULIPS[i]), 1.1)
                   for i, (x, y) in enumerate(((-126, 20), (-92, 32), (-10, 40), (26, 44))))
    return (house(170, 84, 90, "#3C8068", Hip("#E090A0", 62, chimney=True), "sds", "b", "boards", "#E8688C") + pots
            + at(116, 34, props.cart("#F090B8")) + at(-118, -74, sign(at(0, 0, plants.blossom(RED), 1.5)), 0.9))


def wardens_house():
    anchor = line("M0-11V10M-6-5H6M-10 3Q0 18 10 3", BRASS, 3)
    walk = house(70, 44, 60, WHITE, Hip("#5C9C8C", 34, "ribs"), "oo", "o", grounded=False) + at(0, -76, flag(RED))
    return (house(220, 132, 110, "#A85448", Hip("#4E5878", 54, chimney=True), "bb.bb/a.d.a", "ww/aa", "brick", DEEP_SEA)
            + at(-10, -168, walk) + at(-38, 16, colonnade(76, 62, 2) + steps(84, 3))
            + at(-38, -88, circle(0, 0, 16, DEEP_SEA) + anchor) + at(-160, 18, plants.poplar(), 0.6)
            + at(100, 38, props.spyglass(0.9)))


def bell_tower():
    bell = path("M-15 0Q-10-6-10-18Q0-32 10-18Q10-6 15 0Z", soft(BRASS)) + circle(0, 2, 4, TIMBER)
    belfry = house(76, 70, 66, PARCHMENT, Flat(STONE, 0), "A", "A", grounded=False) + at(-22, -16, bell, 0.95)
    return (house(104, 210, 90, "#B8684C", Flat(STONE, 0), "c/a/d", "i/i/i", "brick") + at(0, -212, belfry)
            + at(0, -290, lamp_room(20, "#3C7C6C", dome(28, 52, "#5CAC94", pointed=True) + at(0, -48, finial())))
            + at(96, 18, props.street_lamp()))


def canal_bridge():
    return (path("M-110 0Q0-60 110 0V44H56Q0-34-56 44H-110Z", soft("#C0806C"))
            + line("M-58 42Q0-36 58 42", PARCHMENT, 8, dash="12 3", butt=True)
            + line("M-110-2Q0-62 110-2", PARCHMENT, 9))


def stretch():
    s = Stretch(5)
    s.weather(10)
    s.hills(380, 3740, 456, [10, 14, 10, 14, 10], "#98C08C", [plants.poplar()], 42)
    for i, x in enumerate(range(700, 3300, 440)):
        s.paint("behind",
                field(pairs(f"{x + 20},478 {x + 400},478 {x + 410},540 {x},540"), TULIPS[i % 3:i % 3 + 3], True, 6))
    s.paint("behind", *(at(x, 474, drawn("windmill"), 0.4) for x in (900, 1990, 2900)))
    for outline in ("195,880 250,1060 400,1120 800,1125 1160,1120 1230,1060 1250,850 1290,620 1220,570 800,565 "
                    "430,580 270,700",
                    "1370,860 1370,1070 1440,1130 1750,1135 2010,1130 2070,1070 2060,850 2040,620 1980,565 1700,560 "
                    "1460,565 1400,620",
                    "2190,860 2220,1080 2300,1140 2600,1140 2900,1135 2960,1070 2930,850 2870,620 2800,565 2500,560 "
                    "2220,565 2160,620",
                    "3060,860 3110,1070 3200,1125 3500,1125 3780,1080 3905,880 3800,680 3600,575 3300,565 3060,570 "
                    "3000,630"):
        s.land(outline, PAVING, QUAY, lip="#E8DCC4")
        s.paint("land", path(trace(spline(pairs(outline), closed=True)), cobbles()))
    for lawn in ((400, 760, 110, 50), (1700, 1000, 270, 90), (2810, 1040, 110, 56), (3180, 740, 110, 50),
                 (3690, 740, 90, 40)):
        s.lawn(*lawn, ("#A8CC78", "#80B460"))
    s.field("3200,1050 3660,1040 3620,1085 3230,1090", TULIPS[2:], True, 3)
    s.field("480,1055 1120,1060 1110,1090 490,1088", TULIPS[:2], True, 2)
    s.road("#D89878", "#A86C58", paved=True, bridge=WHITE)

    kind = 0
    for x0, x1, y in ((430, 900, 610), (1470, 1970, 610), (2230, 2300, 620), (2600, 2820, 620), (3080, 3330, 620),
                      (3580, 3660, 640)):
        for x in range(x0, x1, 68):
            kind += 1
            if kind % 7:
                s.put(merchant_house(kind % 12), x, y + (x - x0) * 0.004, 0.78)
            else:
                s.put(LIME, x + 6, y + 14, 0.8)
    s.place((canal_bridge(), 1335, 660, 0.7), (canal_bridge(), 2105, 680, 0.7), (canal_bridge(), 2955, 670, 0.7),
            (props.stall(LAGOON), 2690, 760, 0.9), (props.stall(RED, ("#F8C43C",)), 2790, 730, 0.85),
            (props.WELL, 860, 830), (boats.rowboat(RED), 1305, 1100, 0.6), (animals.swan(), 2140, 1120),
            (animals.swan(), 3020, 1060), (boats.barge(), 760, 1270),
            (boats.barge("#28584C", ("#F8C43C",)), 1750, 1290, 1, True), (boats.tall_ship(), 2560, 1350, 0.8),
            (boats.barge(RED), 3350, 1280))
    for x in (1000, 1500, 2000, 2300, 3150, 3600):
        s.put(props.POST, x, 1215, 0.9)
    s.offshore(boats.tall_ship(), boats.barge(), boats.steamer())
    s.scatter([LIME, LIME, plants.poplar()], 20, (240, 680, 3860, 1120), 0.85, 1.3)
    s.scatter([props.street_lamp()], 16, (240, 700, 3860, 1120), 0.9, 2)
    s.scatter([props.pot(bloom=TULIPS[0]), props.pot(DEEP_SEA, TULIPS[1]), props.BARREL, props.CRATES,
               animals.perched_dove()],
              44, (240, 670, 3860, 1120), spacing=1.4)
    return s


def backdrop():
    b = Backdrop(5)
    b.clouds()
    b.sea()
    b.headland("300,950 1000,956 1750,950 1000,928", "#A0C498", Bank("#A0B490", 6))
    b.strew([plants.poplar("#88B094")], 16, (560, 936, 1500, 944), 0.3)
    b.put(drawn("windmill"), 1150, 944, 0.36)
    b.headland("-90,1080 200,1080 440,1050 450,990 -90,980", PAVING[1], Wall(QUAY.colour, 70))
    b.headland("1600,1050 1850,1080 2140,1080 2140,980 1620,990", PAVING[1], Wall(QUAY.colour, 70))
    b.place(*((merchant_house(i), 10 + i * 104, 1050 - i * 4, 1.45 - i * 0.1) for i in range(4)))
    b.place((LIME, 1650, 1030), (merchant_house(7), 1750, 1036, 1.15), (bell_tower(), 1890, 1046, 1),
            (merchant_house(5), 2030, 1062, 1.4), (boats.barge(), 300, 1230, 1.3), (animals.swan(), 1700, 1230, 1.4))
    b.ledge("#B87C64", "flags")
    b.place((props.street_lamp(), 50, 1340, 2.6),
            *((props.pot(DEEP_SEA, TULIPS[i]), 1860 + i * 70, 1470 + i % 2 * 36, 2.3) for i in (0, 2, 1)),
            (props.cart("#F8C43C"), 240, 1500, 2))
    return b


land = stretch()
publish(land, [cheese_hall(), merchants_row(), flower_shop(), wardens_house(), bell_tower()], backdrop(),
        emblem(land, bell_tower(), 0.6, PAVING[1], merchant_house(1), merchant_house(2)))
