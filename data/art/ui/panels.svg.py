"""Panels, ribbons, bubbles and plain shapes. Most are nine-slices."""

from sprites import *

sheet = Sheet()
DARK_TIMBER = "#5F3A24"


def framed(width, height, frame, plate_scale):
    """Parchment in a timber frame with brass corners."""
    inner_w, inner_h = width - 2 * frame, height - 2 * frame
    radius = 64 * plate_scale
    corner = use("corner-plate", -width / 2, -height / 2, plate_scale)
    return group(
        box(0, 10, width, height, radius, "#55331F", fx="float"),
        box(0, 0, width, height, radius, "timber"),
        box(0, 0, width - 8, height - 8, radius - 4, "none", edge=("#D6A570", 3), opacity=0.5),
        box(0, 0, width - frame, height - frame, radius * 0.75, "none", edge=(DARK_TIMBER, 2.5), opacity=0.35,
            stroke_dasharray="150 22 60 30"),
        box(0, 0, inner_w + 10, inner_h + 10, radius * 0.56, DARK_TIMBER),
        box(0, 0, inner_w, inner_h, radius * 0.5, "parchment", edge=(BRASS, 5)),
        box(0, 0, inner_w - 16, inner_h - 16, radius * 0.4, "none", edge=(SAND, 12), opacity=0.4),
        mirrored(corner, group(corner, scale=(1, -1))))


def tile(fill, rim, side):
    return group(box(0, 5, 168, 168, 30, side, fx="lift"), box(0, -2, 168, 168, 30, fill, edge=(rim, 4)),
                 box(0, -2, 158, 158, 25, "none", edge=("sheen", 3)))


def hud_plate(width, height, radius):
    return group(box(0, 3, width, height, radius, DARK_GOLD, fx="lift"), box(0, -1, width, height, radius, "gold"),
                 box(0, -1, width - 10, height - 10, radius - 5, "#17384F"),
                 box(0, 2, width - 14, height - 18, radius - 8, "#21526C"))


def arched_ribbon():
    tail = group(path("M350-24Q450-22 552 14L506 66 530 136Q440 102 340 104Z", "#CB4843", fx="cut"),
                 line("M400-8Q460-4 520 18M400 91Q450 96 508 114", "#F5C765", 3, opacity=0.8),
                 path("M340 104V56L428 78Z", "#822A36"))
    return group(mirrored(tail),
                 path("M-436-70Q0-126 436-70Q446 8 428 80Q0 28-428 80Q-446 8-436-70Z", "ribbon", fx="float"),
                 path("M-436-70Q0-126 436-70L439-34Q0-90-439-34Z", WHITE, opacity=0.1),
                 mirrored(path("M436-70Q446 8 428 80L396 76Q412 0 404-74Z", "#9E3038", opacity=0.2)),
                 line("M-424-57Q0-113 424-57M-418 66Q0 16 418 66", "#FFD98A", 3.5))


def flat_ribbon(fill, tail_fill, fold):
    tail = group(path("M120-26H226L200 18 226 62H120Z", tail_fill, fx="cut"), path("M120 62V40H166Z", fold))
    return group(mirrored(tail), box(0, -6, 332, 100, 8, fill, fx="lift"),
                 box(0, -42, 332, 28, 8, WHITE, opacity=0.1), line("M-156-45H156M-156 33H156", "#FFD98A", 3))


def waves(y, shift, fill):
    return path(f"M{-400 + shift} {y}" + "q30 18 60-6q30 24 60 6" * 7 + "V200H-420Z", fill, fx="lift")


sheet.sprite("Panel", 560, 560, framed(512, 504, 39, 1), border=160)
sheet.sprite("PanelSlim", 340, 300, framed(300, 250, 21, 0.58), border=100)
sheet.sprite("PanelPlain", 240, 240, box(0, 4, 204, 196, 36, DARK_GOLD, fx="float"), box(0, -2, 204, 196, 36, "gold"),
             box(0, -2, 192, 184, 30, "parchment"), border=64)
sheet.sprite("PanelInset", 160, 96, box(0, 2, 156, 90, 34, WHITE, opacity=0.8), box(0, -1, 156, 90, 34, "#E3C48E"),
             box(0, 2, 152, 84, 31, "#F1DDB2"), border=42)
sheet.sprite("PanelTile", 184, 192, tile("paper", SAND, "#C9AC7E"), border=48)
sheet.sprite("PanelTileGold", 184, 192, tile("foil", BRASS, DARK_GOLD), border=48)
sheet.sprite("PanelTileLagoon", 184, 192, tile("lagoon", "#2B8892", "#1E6876"), border=48)
sheet.sprite("PanelDark", 172, 116, hud_plate(160, 102, 40), border=52)
sheet.sprite("PanelWell", 240, 240, box(0, 2, 236, 234, 30, WHITE), box(0, -1, 236, 234, 30, "#1B6078"),
             box(0, 2, 230, 226, 27, "cove"), border=40)
sheet.define(clip_path("in-cove", box(0, -2, 700, 340, 30, WHITE)))
sheet.sprite("PanelCove", 704, 348, box(0, 2, 700, 340, 30, WHITE), box(0, -2, 700, 340, 30, "cove"),
             group(use("rays", 0, 20, 3, WHITE, opacity=0.1), ellipse(0, 10, 250, 150, "glow", opacity=0.7),
                   waves(112, 20, "#3A9FA6"), waves(136, -10, "#27798F"),
                   box(0, -2, 700, 340, 30, "none", edge=(INK, 12), opacity=0.4, fx="blur"), clip="in-cove"),
             border=36)
sheet.sprite("InputField", 120, 88, box(0, 0, 116, 84, 20, "#C9AC7E"), box(0, 1.5, 110, 75, 17, "#FFFEF9"), border=28)
sheet.sprite("Divider", 240, 24, mirrored(line("M22 0H112", SAND, 4)), use("sparkle", 0, 0, 1.1, BRASS))

sheet.sprite("Ribbon", 1120, 300, arched_ribbon(), centre=(0, -6), density=1)
sheet.sprite("RibbonFlat", 464, 148, flat_ribbon("ribbon", "#CB4843", "#822A36"), centre=(0, -4),
             border=(120, 0, 120, 0))
sheet.sprite("RibbonLagoon", 464, 148, flat_ribbon("lagoon", "#27808C", "#174E5E"), centre=(0, -4),
             border=(120, 0, 120, 0))
sheet.sprite("Rosette", 160, 160,
             path(polygon(polar(72 - 11 * (i % 2), i * 11.25) for i in range(32)), "red", edge=(RED, 4), fx="cut"),
             ring(0, 0, 52, "#FFD98A", 2.5, dash="5 6"))

sheet.sprite("CounterPill", 160, 84, hud_plate(150, 70, 35), border=(44, 0, 44, 0))
sheet.sprite("PricePill", 120, 64, box(0, 2, 110, 52, 26, "#C9AC7E", fx="lift"), box(0, -1, 110, 52, 26, "paper"),
             border=(34, 0, 34, 0))
sheet.sprite("ProgressBack", 160, 84, hud_plate(150, 70, 35), border=(44, 0, 44, 0))
for name, fill in (("ProgressFill", "bar"), ("ProgressFillGold", "gold")):
    sheet.sprite(name, 96, 48, box(0, 0, 96, 46, 23, fill), box(0, -11, 70, 16, 8, "sheen"), border=(24, 0, 24, 0))

# The tail overlaps the bubble's rim, so that the two read as one shape.
sheet.sprite("Bubble", 200, 160, box(0, 0, 168, 120, 36, "#FFFAEE", edge=(BRASS, 5), fx="float"), border=62)
sheet.sprite("BubbleTail", 72, 56, path("M-28-14L-4 20Q0 25 4 20L28-14Z", "#FFFAEE"), box(0, -19, 64, 12, 0, "#FFFAEE"),
             line("M-28-12L-4 20Q0 25 4 20L28-12", BRASS, 5))

sheet.define(gradient("soft", WHITE, (WHITE, 0.62), (WHITE, 0.24), (WHITE, 0.06), (WHITE, 0), radial=True),
             gradient("beam", WHITE, (WHITE, 0.6), (WHITE, 0), radial=True, gradientUnits="userSpaceOnUse", cx=0, cy=0,
                      r=135),
             gradient("fade", (WHITE, 0), WHITE))
sheet.sprite("White", 16, 16, box(0, 0, 16, 16, 0, WHITE), border=4, density=1)
sheet.sprite("WhiteRounded", 72, 72, box(0, 0, 72, 72, 28, WHITE), border=32)
sheet.sprite("WhiteCircle", 192, 192, circle(0, 0, 95, WHITE))
sheet.sprite("WhiteFrame", 72, 72, box(0, 0, 64, 64, 16, "none", edge=(WHITE, 6)), border=28)
sheet.sprite("WhiteFade", 16, 256, box(0, 0, 16, 256, 0, "fade"), density=1)
sheet.sprite("Glow", 256, 256, circle(0, 0, 128, "soft"), density=1)
sheet.sprite("Rays", 1024, 1024, use("rays", 0, 0, 3.75, "beam"), density=0.6)
sheet.print()
