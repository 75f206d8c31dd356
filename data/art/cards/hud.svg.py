"""What surrounds the cards: combo lamps, status pictures, and the hints of tables larger than the screen."""

from cardfaces import *
from things import envelope

sheet = card_sheet()


def finish_tape():
    checks = (box(x, y, 24, 24, 0, INK) for row, y in enumerate(range(-348, 349, 24)) for x in ((-12, 12)[row % 2],))
    post = group(circle(0, 0, 36, "timber", fx="cut"), circle(0, 0, 24, "gold", fx="lift"), use("pearl", scale=0.36))
    pennant = path("M0-20Q50-50 104-34L76-8 100 22Q50 6 0 22Z", "coral", fx="cut")
    return group(box(0, 0, 58, 720, 0, "paper", fx="lift"), checks,
                 [group(pennant, post, at=(0, y)) for y in (-372, 372)])


for name, symbol in (("ComboLampOn", "lamp-on"), ("ComboLampOff", "lamp-off")):
    sheet.sprite(name, 104, 104, use(symbol, 0, 3, 1.16), density=1.5)
add_card(sheet, "EndComboCard",
         picture_card("lagoon", burst(-30), circle(0, -32, 56, "glow"), use("pearl-icon", 0, -32, 1.05, fx="lift"),
                                             box(0, 56, 104, 56, 14, "#1E6876", opacity=0.7)))
sheet.sprite("GoldenTray", 200, 200, box(0, 2, 188, 188, 30, "gold", fx="lift"), box(0, 2, 174, 174, 24, "#5A2438"),
             box(0, 5, 170, 166, 22, "#7E2E45"), border=48)
sheet.sprite("StatusDove", 144, 144, use("dove", 0, 4, 1.1))
sheet.sprite("StatusLetter", 144, 144, group(envelope(), turn=-8))
sheet.sprite("StatusLadder", 112, 176, group(ladder(), turn=9))
sheet.sprite("StatusFinish", 144, 144, box(-44, 4, 9, 124, 4, "timber", fx="cut"), circle(-44, -58, 9, "gold"),
             group(box(8, -16, 96, 66, 2, "paper", fx="lift"),
                   (box(-28 + 24 * column, -38 + 22 * row, 24, 22, 0, INK)
                    for row in range(3) for column in range(4) if (row + column) % 2 == 0), transform="skewY(6)"))
sheet.sprite("ScrollArrow", 104, 136, path("M-34-52H0L38 0 0 52H-34L4 0Z", "gold", edge=(PARCHMENT, 6), fx="lift"))
sheet.sprite("ScrollPath", 1024, 120,
             line("M-490 0Q-367-70-245 0T0 0T245 0T490 0", PARCHMENT, 14, dash="22 34", fx="lift"),
             density=0.75)
sheet.sprite("FinishTape", 224, 860, finish_tape(), density=1)
sheet.print()
