"""Boosts and prizes, 200 units square."""

from cardfaces import *

sheet = card_sheet(density=1.5)


def medal(fill, *parts):
    return group(circle(0, 0, 82, "gold", fx="cut"), circle(0, 0, 70, fill), group(parts, fx="lift"))


def small(card, x=0, y=0, turn=0, scale=0.72):
    return group(card, at=(x, y), turn=turn, scale=scale, fx="float")


def ticket():
    outline = "M-78-48H78V-14A14 14 0 0 0 78 14V48H-78V14A14 14 0 0 0-78-14Z"
    return group(path(outline, "gold", at=(4, -4), turn=12, fx="cut"), path(outline, "coral", fx="cut"),
                 box(0, 0, 112, 74, 6, "none", edge=("#FFD98A", 3), stroke_dasharray="6 7"),
                 path("M-15-21L22 0-15 21Z", PARCHMENT, edge=(PARCHMENT, 6), fx="lift"), turn=-12)


def purse():
    return group(use("coin", -20, -44, 0.6), use("coin", 22, -48, 0.6, turn=20),
                 path("M-52-30H52Q92 30 74 62Q62 80 0 80T-74 62Q-92 30-52-30Z", "plum", fx="cut"),
                 line("M-34-18Q-52 20-48 50M34-18Q52 20 48 50", "#4D3563", 3, opacity=0.6),
                 box(0, -28, 120, 17, 8, "gold", fx="cut"), use("shell", 0, 28, 1.1, "gold"))


PLUS = group(circle(0, 0, 33, PARCHMENT, fx="lift"), circle(0, 0, 28, "moss"), line("M-14 0H14M0-14V14", WHITE, 9),
             at=(56, 56))
TIMES_TWO = group(circle(0, 0, 40, PARCHMENT, fx="lift"), circle(0, 0, 35, "coral"),
                  line("M-24-5L-10 11M-10-5L-24 11", WHITE, 6),
                  use("rank-2", 12, -1, 0.62, WHITE), at=(52, 52))
PICTURES = {
    "BoostCut": use("scissors", 0, -6, 1.6, turn=20, fx="lift"),
    "BoostWindmill": group(mill_tower(), box(0, 75, 84, 12, 6, "moss", fx="cut"), mill_sails(at=(0, -22), scale=1.1),
                           scale=1.12),
    "BoostWildCards": small(wild(), -36, 6, -16, 0.62) + small(wild(), 36, 6, 16, 0.62) + small(wild(), 0, -4, 0, 0.7),
    "RewardWild": small(wild(), turn=-9, scale=0.8),
    "RewardGolden": small(golden("A"), turn=9, scale=0.8),
    "RewardUndo": medal("lagoon", line("M-18-20H12A29 29 0 0 1 12 38H-16", WHITE, 17, at=(2, -4)),
                        path("M-46-20L-17-45V5Z", WHITE, edge=(WHITE, 7), at=(2, -4))),
    "RewardAddCards": fan_of_backs(at=(0, -8), scale=0.62) + PLUS,
    "RewardFreeRounds": ticket(),
    "RewardDoubleCredits": use("coin", 20, -30, 1.3, fx="lift") + use("coin", -26, 4, 1.45, fx="lift") + TIMES_TWO,
    "RewardHarvest": purse(),
    "RewardCoins": use("coin", -38, 30, 1.1, fx="lift") + use("coin", 40, 24, 1.1, fx="lift")
    + use("coin", 0, -20, 1.4, fx="lift"),
}
for name, picture in PICTURES.items():
    sheet.sprite(name, 200, 200, picture)
sheet.print()
