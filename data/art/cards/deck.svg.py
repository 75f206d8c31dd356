"""Ordinary, double and golden faces, and the backs."""

from cardfaces import *

sheet = card_sheet(density=1.15)


def double(upper, lower, suits):
    colour = SUIT_COLOURS[suits[0]]
    tint = "#FBD9C8" if colour == RED else "#CDE7E0"
    return group(blank(),
                 group(path("M-60 44L60-44V95H-60Z", tint), line("M-60 44L60-44", BRASS, 4, fx="lift"), clip="in-card"),
                 rank_mark(upper, colour, -26, -55), use(suits[0], 38, -69, 0.37, colour),
                 rank_mark(lower, colour, 23, 54), use(suits[1], -37, 68, 0.37, colour),
                 use("diamond", 0, 0, 0.22, "gold", fx="lift"))


for suit_name, suit in SUITS.items():
    for rank in RANKS:
        add_card(sheet, f"{rank}_{suit_name}", face(rank, suit))
    add_card(sheet, f"Card_{suit_name}_UnknownNominal", face(None, suit))
for rank in (*RANKS, None):
    add_card(sheet, f"Card_UnknownSuit_{rank or 'UnknownNominal'}", face(rank, None))
    add_card(sheet, f"Wild_{rank or 'UNKNOWN'}", golden(rank))
for colour_name, pair in (("Black", ("spade", "club")), ("Red", ("heart", "diamond"))):
    for ranks in ("AK", "KQ", "QJ"):
        add_card(sheet, f"DoubleNominal_{colour_name}_{ranks}", double(*ranks, pair))
for skin in range(len(BACKS)):
    add_card(sheet, f"CardBack_{skin + 1:02}", back(skin))
    add_card(sheet, f"CardBackDouble_{skin + 1:02}", back(skin, double=True))
sheet.print()
