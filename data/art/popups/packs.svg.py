"""Coins and pearls in rising amounts, and treasure chests."""

import random

from sprites import *
from things import crown, gift

sheet = Sheet()


def flat_coin(x, y):
    return group(path("M-34 0V10A34 14 0 0 0 34 10V0Z", "#C9861F"),
                 line("M-26 12v4M-13 16v4M0 17v4M13 16v4M26 12v4", "#9A6220", 2),
                 ellipse(0, 0, 34, 14, "gold"), ellipse(0, 0.5, 24, 9, "#E09F30"), at=(x, y))


def stack(x, y, count):
    return group((flat_coin(x + (i * 7 % 5 - 2) * 1.2, y - i * 12) for i in range(count)), fx="lift")


def coin(x, y, scale=0.75, turn=0):
    return use("coin", x, y, scale, turn=turn, fx="lift")


def pearl(x, y, scale=0.55):
    return use("pearl", x, y, scale, fx="lift")


def heap(x, y, width, rows, of="coins"):
    """A mound whose lowest row is `width` across and centred on (x, y)."""
    chance = random.Random(width)
    pieces = []
    for row in reversed(range(rows)):
        half = width / 2 * (1 - row / rows) - 20
        count = max(1, round(half / 15) + 1)
        for i in range(count):
            along = (2 * i / (count - 1) - 1) * half if count > 1 else 0
            place = (round(x + along + chance.uniform(-4, 4)), round(y - row * 17 + chance.uniform(-4, 4)))
            pieces.append(pearl(*place, 0.5) if of == "pearls"
                          else use("coin", *place, (0.56, 0.4), turn=chance.randint(-25, 25), fx="lift"))
    return group(pieces)


def ground(width):
    return ellipse(0, 118, width, 18, INK, opacity=0.22, fx="blur")


def sack(fill, contents):
    return group(ellipse(0, -38, 74, 20, "#3A2420"), contents,
                 path("M-60-14C-124 40-112 120-50 120H50C112 120 124 40 60-14Z", fill, fx="cut"),
                 line("M-44 8Q-70 40-68 76M44 8Q70 40 68 76", INK, 3, opacity=0.18),
                 path("M-78-42Q0-12 78-42Q84-20 60-6Q0 12-60-6Q-84-20-78-42Z", fill, fx="cut"),
                 line("M-60-4Q0 16 60-4M24 5Q20 30 34 44M24 5Q44 16 54 34", BRASS, 7, fx="lift"),
                 use("shell", -6, 66, 1.2, "gold"))


def barrel(contents):
    return group(ellipse(0, -40, 80, 20, "#3A2420"), contents,
                 path("M-82-40Q0-12 82-40Q106 40 78 108Q0 134-78 108Q-106 40-82-40Z", "timber", fx="cut"),
                 line("M-48-30Q-62 44-46 116M-16-26Q-20 48-15 120M16-26Q20 48 15 120M48-30Q62 44 46 116", "#5F3A24",
                      2.5, opacity=0.5),
                 line("M-86-18Q0 12 86-18M-85 82Q0 110 85 82", "steel", 13, fx="lift"),
                 use("shell", 0, 46, 1.05, "gold"))


def chest_body(wood):
    return group(box(0, 64, 232, 112, 12, wood, fx="cut"), line("M-112 50H112M-112 84H112", INK, 2.5, opacity=0.25),
                 mirrored(box(88, 64, 26, 114, 5, "gold", fx="cut"), use("rivet", 88, 50, 0.7),
                          use("rivet", 88, 98, 0.7)),
                 box(0, 16, 244, 22, 8, "gold", fx="cut"),
                 path("M-24 10H24V44Q24 64 0 70Q-24 64-24 44Z", "gold", fx="cut"),
                 path("M-3 40A8 8 0 1 1 3 40L6 54H-6Z", "#5A3826"))


def closed_chest(wood):
    return group(path("M-116 8V-20Q-116-76-60-76H60Q116-76 116-20V8Z", wood, fx="cut"),
                 line("M-112-24H112M-100-52H100", INK, 2.5, opacity=0.25),
                 mirrored(path("M75 6V-24Q75-66 56-78H76Q101-66 101-24V6Z", "gold", fx="cut")),
                 shine("M-48-64H10", 5, 0.35),
                 use("shell", 0, -32, 0.85, "gold"), chest_body(wood))


def open_chest(wood, contents):
    return group(path("M-108 10L-120-74Q-118-116-70-116H70Q118-116 120-74L108 10Z", wood, edge=("gold", 9), fx="cut"),
                 path("M-92 10L-102-72Q-100-98-68-98H68Q100-98 102-72L92 10Z", "#5A2438"), circle(0, -24, 110, "glow"),
                 contents,
                 chest_body(wood))


def clam():
    return group(use("shell", 0, -4, 4.2, "coral"), use("shell-shape", 0, 8, 3.3, "#FBB9A0"),
                 ellipse(0, 62, 112, 28, "#F5A58C"),
                 heap(0, 58, 190, 4, "pearls"), path("M-114 60Q0 104 114 60Q100 122 0 122T-114 60Z", "coral", fx="cut"),
                 line("M-70 84L-56 110M-26 92L-20 117M26 92L20 117M70 84L56 110", "#B8403F", 3))


GLINTS = sparkles("#FFF3B8", (-96, -70, 1.8), (104, -40, 1.3), (40, -104, 1))
COIN_PACKS = (
    ground(110) + group(stack(-26, 66, 4), coin(34, 48, 0.9, 12), scale=1.35),
    ground(145) + group(stack(0, 54, 9), stack(-66, 70, 5), stack(66, 68, 6), coin(-6, 62, 0.85, -10), scale=1.25),
    ground(140) + sack("sand", heap(0, -36, 140, 3)) + stack(-112, 104, 3) + coin(106, 96, 0.65, 15),
    ground(160) + barrel(heap(0, -34, 160, 4)) + stack(-118, 104, 6) + stack(120, 104, 4) + coin(78, 102, 0.6, 15)
    + GLINTS,
    ground(165) + open_chest("timber", heap(0, 2, 220, 4)) + stack(-134, 108, 3) + coin(130, 102, 0.6, 15) + GLINTS,
    ground(175) + open_chest("red", heap(0, 2, 230, 5) + group(crown(), at=(6, -84), turn=8, scale=0.8))
    + stack(-138, 100, 9)
    + stack(138, 100, 7) + heap(-86, 116, 130, 3) + heap(92, 116, 120, 2) + GLINTS,
)
PEARL_PACKS = (
    ground(100) + pearl(0, 14, 1.2) + pearl(-43, 78, 1.2) + pearl(45, 78, 1.2),
    ground(125) + clam(),
    ground(140) + sack("lagoon", heap(0, -36, 140, 3, "pearls")) + pearl(-106, 102) + pearl(104, 102) + GLINTS,
    ground(165) + open_chest("sea", heap(0, 0, 220, 5, "pearls")) + heap(-120, 110, 90, 2, "pearls") + pearl(132, 104)
    + GLINTS,
)
PICTURES = {
    **{f"CoinPack{size}": pack for size, pack in enumerate(COIN_PACKS, 1)},
    **{f"PearlPack{size}": pack for size, pack in enumerate(PEARL_PACKS, 1)},
    "ChestClosed": ground(140) + closed_chest("timber"),
    "ChestOpen": ground(140) + open_chest("timber", heap(0, 2, 220, 3) + pearl(-50, -22) + pearl(44, -14)),
    "ChestRoyal": ground(140) + closed_chest("plum") + GLINTS,
    "GiftPile": ground(160) + group(gift("lagoon", "lagoon"), at=(-98, 66), turn=-8, scale=0.9)
    + group(gift(), at=(0, 16), scale=1.7)
                + group(gift("plum", "plum"), at=(108, 76), turn=8, scale=0.75) + coin(-48, 102, 0.55) + pearl(52, 108)
    + GLINTS,
}
for name, picture in PICTURES.items():
    sheet.sprite(name, 368, 296, picture)
sheet.print()
