"""The free and the paid fortune wheel. Sectors are centred on multiples of 45 degrees."""

from sprites import *
from things import sector

sheet = Sheet(density=1)
DISC_RADIUS = 380
FREE_COLOURS = ("#E8664F", "#F3DFB8", "#3FA7A3", "#F3DFB8", "#8C68B8", "#F3DFB8", "#6FAE52", "#F3DFB8")
PAID_COLOURS = ("#6B4A7A", "#C2384A", "#1F6F88", "#C2384A", "#6B4A7A", "#C2384A", "#1F6F88", "#C2384A")
sheet.define(gradient("dish", (WHITE, 0.45), (WHITE, 0.2), (WHITE, 0.04), (WHITE, 0), (INK, 0.25), radial=True))


def disc(colours):
    return group((path(sector(DISC_RADIUS, i * 45 - 22.5, i * 45 + 22.5), colour) for i, colour in enumerate(colours)),
                 circle(0, 0, DISC_RADIUS, "dish"), ring(0, 0, 350, WHITE, 4, dash="0 15.27", opacity=0.5),
                 group(around(8, box(0, -DISC_RADIUS / 2, 9, DISC_RADIUS, 0, "gold"), start=22.5), fx="lift"))


def rim(paint, handle):
    return group(group(around(8, handle, start=22.5), ring(0, 0, 412, paint, 76), fx="float"),
                 ring(0, 0, 412, INK, 2.5, dash="120 30 50 24", opacity=0.2), ring(0, 0, 448, "gold", 9),
                 ring(0, 0, 377, "gold", 11, fx="lift"))


def hub(fill, mark):
    return group(circle(0, 0, 104, "gold", fx="float"), circle(0, 0, 96, DARK_GOLD), circle(0, 0, 93, "walnut"),
                 circle(0, 0, 62, "gold", fx="lift"), circle(0, 0, 54, fill), mark)


def lamp(fill):
    return circle(0, 0, 17, "gold", fx="lift") + circle(0, 0, 13, fill) + circle(-4, -5, 3.5, WHITE, opacity=0.8)


SPOKE = path("M-15-440Q-10-456-19-470C-28-506 28-506 19-470Q10-456 15-440Z", "timber") + box(0, -455, 36, 10, 5, "gold")
SHELL = use("shell", 0, -462, 1.7, "gold")
POINTER = "M0 72L-44-14A50 50 0 1 1 44-14Z"

sheet.sprite("WheelDisc", 768, 768, disc(FREE_COLOURS))
sheet.sprite("WheelDiscPaid", 768, 768, disc(PAID_COLOURS))
sheet.sprite("WheelRim", 1000, 1000, rim("timber", SPOKE))
sheet.sprite("WheelRimPaid", 1000, 1000, rim("red", SHELL))
sheet.sprite("WheelHub", 248, 248, hub("lagoon", use("shell", 0, 0, 1.4, "gold")))
sheet.sprite("WheelHubPaid", 248, 248, hub("plum", use("star", 0, 0, 0.82)))
sheet.sprite("WheelSectorLight", 768, 768, path(sector(DISC_RADIUS - 10, -21.5, 21.5), "#FFF6C4", opacity=0.4),
             path(sector(DISC_RADIUS - 10, -21.5, 21.5), "none", edge=(WHITE, 9)), density=0.5)
sheet.sprite("WheelPointer", 140, 200, path(POINTER, "coral", edge=("gold", 10), fx="float"),
             use("pearl", 0, -38, 0.66, fx="lift"))
sheet.sprite("WheelPointerLight", 140, 200, circle(0, -38, 60, "glow"), circle(0, -38, 23, "flame"))
sheet.sprite("WheelLampOn", 72, 72, circle(0, 0, 36, "glow"), lamp("flame"), density=1.25)
sheet.sprite("WheelLampOff", 72, 72, lamp("#8A6A58"), density=1.25)
sheet.print()
