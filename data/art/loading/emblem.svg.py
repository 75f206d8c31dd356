"""The game's emblem, which stands over its title, and the window icon."""

from cardfaces import *

sheet = card_sheet(density=1)


def hand_of_cards(*cards, spread, reach):
    first = -spread * (len(cards) - 1) / 2
    return group((group(group(card, at=(0, -reach), fx="float"), turn=first + i * spread)
                  for i, card in enumerate(cards)),
                 at=(0, reach))


SPRAY = group(line("M0 0Q110 10 214-74", "#4A7238", 4),
              (use("leaf", x, y, scale, fill, turn=turn) for x, y, scale, fill, turn in (
                  (208, -68, 0.9, "#A5C75A", 44), (180, -48, 0.9, "moss", 100), (168, -40, 0.9, "#7DB85A", 8),
                  (136, -22, 1, "#A5C75A", 112), (122, -16, 1, "moss", 22), (84, -4, 1, "#7DB85A", 118))), at=(24, 164))

sheet.sprite("GameEmblem", 900, 520, mirrored(SPRAY), hand_of_cards(back(), back(), spread=68, reach=240),
             hand_of_cards(face("K", "spade"), face("J", "club"), spread=40, reach=290),
             group(face("Q", "heart"), fx="float"),
             use("wild-emblem", 0, 128, 0.85, fx="float"), zoom=1.6, centre=(0, 46))
sheet.sprite("WindowIcon", 256, 256, box(0, 0, 248, 248, 54, "gold"), box(0, 0, 230, 230, 46, "cove"),
             group(hand_of_cards(back(), face("A", "heart"), spread=24, reach=130), at=(0, -8), scale=0.88),
             use("pearl-icon", -52, 66, 0.95, fx="lift"))
sheet.print()
