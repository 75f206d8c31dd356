"""The thirty exhibits: an icon for lists and popups, and a sharper picture with a shadow for the room."""

import chart_exhibits
import harbour_exhibits
from sprites import *

sheet = Sheet("suits", "courts", "cardprops")
sheet.define(harbour_exhibits.DEFINITIONS, chart_exhibits.DEFINITIONS)

for number, draw in enumerate((*harbour_exhibits.EXHIBITS, *chart_exhibits.EXHIBITS), 1):
    sheet.sprite(f"MuseumItemIcon{number:02}", 256, 256, draw())
    sheet.sprite(f"MuseumItem_{number:02}", 280, 280, group(draw(), fx="float"), density=1.4)

# What keeps an exhibit's place until it is bought.
sheet.sprite("MuseumEmptyStand", 280, 280, path("M-34 112L-28 70H34L40 112Z", "#C9AC7E"),
             path("M-40 112L-32 68H30L26 112Z", "paper", fx="lift"),
             use("shell", -4, 90, 0.55, SAND))
sheet.sprite("MuseumEmptyHook", 280, 280, box(0, 0, 170, 190, 24, WHITE, opacity=0.1, fx="blur"),
             use("rivet", 0, -70, fx="lift"),
             line("M0-70L-12-36M0-70L12-36", SAND, 2), box(0, -18, 58, 38, 4, "paper", fx="lift"),
             use("shell", 0, -18, 0.5, SAND))
sheet.print()
