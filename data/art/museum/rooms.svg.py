"""The museum's two rooms, without their exhibits; data/layouts/museum/ stands those on this furniture.

The origin is the middle of the screen. Everything that matters lies within 2048 x 1300, and the pilasters with their
lamps that frame it within 2260; the walls go on sideways for wide windows, and the roof and floor for tall ones. These pictures are large, so shadows are shapes, not filters.
"""

from sprites import *

sheet = Sheet(density=0.75)
HALF_WIDTH, HALF_HEIGHT = 1800, 2700
TALL_WIDTH = 2400  # of the surround for upright windows: the framed view and a margin
# The depth to which the floor's boards are shaded, and how many times wider they are there than at the wall; past it
# they keep the last shade and go on widening.
SPREAD_AT = 2400, 3.4
CORNICE, DADO, FLOOR = -700, 130, 340
DARK = "#2A1C24"

sheet.define(
    pattern("sprigs", 120, 160, box(30, 80, 60, 160, 0, WHITE, opacity=0.06),
            use("shell-shape", 90, 40, 0.5, WHITE, opacity=0.13),
            use("sparkle", 90, 120, 0.8, WHITE, opacity=0.13)),
    pattern("night-sky", 180, 180,
            group(sparkles(PALE_GOLD, (40, 40, 1), (130, 130, 0.7)), circle(130, 50, 2.5, PALE_GOLD),
                                         circle(50, 140, 2, PALE_GOLD), opacity=0.3)),
    gradient("gallery-wall", "#3E8E92", "#6CB8AC", "#7CC0AE"), gradient("chart-wall", "#27335E", "#3C4C84", "#4C5890"),
    gradient("boards", "#96603C", "#C08C56", "#A06C44", "#74492F"), gradient("fall", (DARK, 0.4), (DARK, 0)),
    gradient("pool", (DARK, 0.45), (DARK, 0.3), (DARK, 0), radial=True),
    gradient("dusk-sky", "#2C3A78", "#8C6CA8", "#F4A890"),
    gradient("sunbeam", ("#FFF3C0", 0.3), ("#FFF3C0", 0)),
    gradient("column", "#FFFAEC", "#F3E6C8", "#CDB890", x2=1, y2=0))


def band(top, bottom, fill, **options):
    return box(0, (top + bottom) / 2, 2 * HALF_WIDTH, bottom - top, 0, fill, **options)


def raised(x, y, width, height, radius, fill):
    """A box with a shadow behind it and light on its upper edge."""
    return (box(x + 6, y + 9, width, height, radius, DARK, opacity=0.2) + box(x, y, width, height, radius, fill)
            + box(x, y - height / 2 + 3, width - 2 * radius, 3, 1.5, WHITE, opacity=0.3))


def sunk(x, y, width, height):
    return group(box(x, y, width, height, 8, "#6A3410", opacity=0.22),
                 box(x, y - height / 2 + 3, width - 8, 6, 3, DARK, opacity=0.2),
                 box(x, y + height / 2 + 1, width - 8, 3, 1.5, "#FFE8C0", opacity=0.35))


def roof(colour, view):
    skylight = group(raised(0, -1330, 560, 560, 280, "gold"), circle(0, -1330, 250, view),
                     use("cloud", -60, -1270, 1.3, WHITE, opacity=0.7),
                     group(around(8, box(0, -150, 12, 210, 0, TIMBER)),
                                                                              ring(0, 0, 50, TIMBER, 14),
                           at=(0, -1330)))
    trusses = (line(f"M-1100 {CORNICE}Q-1000 {top} 0 {top}T1100 {CORNICE}", paint, width, at=(0, drop), opacity=opacity)
               for top in (-1750, -2250)
               for paint, width, drop, opacity in ((DARK, 70, 20, 0.2), (TIMBER, 64, 0, 1), ("#B98050", 8, -22, 1)))
    return group(band(-HALF_HEIGHT, CORNICE, colour),
                 line("".join(f"M{x} {-HALF_HEIGHT}V{CORNICE}" for x in range(-1740, 1800, 120)), DARK, 4,
                      opacity=0.14), trusses, skylight)


def shell_of_room(wall, paper, panelling):
    def spread(y):
        return 1 + (SPREAD_AT[1] - 1) * (y - FLOOR) / (SPREAD_AT[0] - FLOOR)

    seams = "".join(f"M{x} {FLOOR}L{x * spread(HALF_HEIGHT):g} {HALF_HEIGHT}" for x in range(-1800, 1801, 100))
    joints = "".join(f"M{x * spread(y):.0f} {y}h{100 * spread(y):.0f}"
                     for row, y in enumerate((400, 490, 610, 760, 950, 1200, 1500, 1900, 2350))
                     for x in range(-1800 + row % 3 * 100, 1800, 300))
    return group(band(CORNICE, DADO, wall), band(CORNICE, DADO, paper), band(CORNICE, CORNICE + 170, "fall"),
                 band(CORNICE - 50, CORNICE, "timber"), band(CORNICE - 4, CORNICE + 6, "gold"),
                 (box(x, CORNICE - 26, 30, 24, 3, DARK, opacity=0.2) for x in range(-1770, 1800, 60)),
                 band(DADO, FLOOR, panelling), (sunk(x, 232, 190, 110) for x in range(-1680, 1700, 240)),
                 raised(0, DADO, 2 * HALF_WIDTH, 26, 0, panelling), band(FLOOR - 30, FLOOR, "walnut"),
                 band(FLOOR, SPREAD_AT[0], "boards"),
                 band(SPREAD_AT[0] - 1, HALF_HEIGHT, "#74492F"), line(seams + joints, "#5F3A24", 3, opacity=0.4),
                 band(FLOOR, FLOOR + 90, "fall"))


def rug(fill):
    return group(ellipse(0, 8, 1010, 205, DARK, opacity=0.2), ellipse(0, 0, 1000, 200, fill),
                 ellipse(0, 0, 950, 180, "none", edge=(SAND, 7)),
                 ellipse(0, 0, 905, 163, "none", edge=(SAND, 9), stroke_dasharray="0 30"),
                 group(ring(0, 0, 190, SAND, 7), around(4, path("M0-170L30 0H-30Z", SAND), start=45),
                       around(4, path("M0-260L40 0H-40Z", BRASS)),
                       at=(0, 50), scale=(1, 0.3), opacity=0.8), at=(0, 640))


def window(view, curtain, sight):
    pane = "M-170 60V-380A170 170 0 0 1 170-380V60Z"
    drape = group(path("M120-600H270V250H190Q170 60 232-60Q110-240 120-600Z", curtain),
                  line("M170-590Q170-260 244-70M220-590Q220-280 254-70M240-40Q206 90 220 240", DARK, 6, opacity=0.16),
                  box(246, -58, 60, 18, 9, "gold"))
    return group(path(pane, view), use("cloud", -40, -300, 0.9, WHITE, opacity=0.75),
                 use("cloud", 80, -190, 0.6, WHITE, opacity=0.6),
                 path("M-170-70Q-90-150 0-100T170-120V-60H-170Z", "#84A8B8"), box(0, -5, 340, 130, 0, "lagoon"),
                 sight,
                 line("M0-550V60M-170-380H170M-170-160H170", PARCHMENT, 11), path(pane, "none", edge=(PARCHMENT, 26)),
                 raised(0, 78, 420, 28, 8, "paper"), mirrored(drape), raised(0, -604, 600, 18, 9, "gold"))


def pilaster():
    return group(raised(0, -180, 76, 1040, 0, "column"),
                 line("M-20-640V270M0-640V270M20-640V270", "#B99C70", 4, opacity=0.5),
                 raised(0, -680, 108, 40, 6, "column"), raised(0, 320, 108, 56, 6, "column"),
                 circle(0, -250, 170, "glow", opacity=0.7),
                 box(0, -190, 26, 70, 12, "gold"), use("lamp-on", 0, -260, 1.9))


def plinth(x, top, width=190, foot=640):
    return group(ellipse(x + 24, foot, width, 34, "pool"),
                 box(x, (top + foot) / 2, width - 40, foot - top, 0, "column"),
                 box(x, top + 44, width - 40, 40, 0, "fall", opacity=0.6),
                 box(x, (top + foot) / 2 + 4, 64, 30, 5, "gold"),
                 box(x, top + 10, width, 30, 7, "column"), box(x, foot - 12, width, 30, 7, "column"))


def shelf(x, y, width):
    bracket = path("M-9 0H9V30Q9 46 0 46T-9 30Z", "walnut")
    return group(box(x, y + 44, width - 10, 50, 0, "fall"),
                 (group(bracket, at=(x + side * width * 0.32, y + 18)) for side in (-1, 1)),
                 raised(x, y + 9, width, 22, 6, "timber"))


def spotlight(x, y, radius=230):
    return circle(x, y, radius, "glow", opacity=0.3)


def potted_palm():
    fronds = (use("leaf", 0, -130, (scale * 0.55, scale), fill, turn=turn) for turn, scale, fill in (
        (-62, 4.2, "#4B8A48"), (60, 4.4, "#4B8A48"), (-34, 5.6, "moss"), (32, 5.4, "moss"), (-4, 6.2, "#7DB85A")))
    return group(ellipse(20, 0, 130, 28, "pool"), fronds, path("M-78-130H78Q84-30 48 0H-48Q-84-30-78-130Z", "cobalt"),
                 box(0, -132, 176, 26, 10, "paper"), use("shell", 0, -62, 1.3, "paper"))


def sideboard():
    return group(ellipse(20, 410, 380, 40, "pool"), mirrored(box(230, 390, 34, 50, 8, "walnut")),
                 raised(0, 265, 540, 230, 8, "walnut"),
                 mirrored(sunk(130, 270, 220, 160), use("shell", 130, 270, 1.3, "gold"), circle(34, 270, 8, "gold")),
                 raised(0, 151, 590, 28, 8, "timber"))


def books(x, y):
    spines = ((-76, 150, CORAL), (-42, 170, DEEP_SEA), (-8, 140, BRASS), (26, 160, MOSS), (60, 146, PLUM))
    return group(box(x + left, y - height / 2, 31, height, 4, colour)
                 + line(f"M{x + left - 11} {y - height + 22}h22m-22 9h22M{x + left - 11} {y - 20}h22", PALE_GOLD, 3)
                 for left, height, colour in spines)


def cabinet():
    """Four lit niches, whose floors are at y = -310 and -30."""
    niches = (box(x, y - 122, 236, 244, 14, "#4A2440") + circle(x, y - 110, 118, "glow", opacity=0.4)
              + box(x, y - 214, 236, 60, 14, "fall")
              for x in (-130, 130) for y in (-310, -30))
    return group(ellipse(20, 376, 360, 36, "pool"), raised(0, -105, 550, 960, 10, "timber"), niches,
                 (raised(0, y + 8, 520, 16, 3, "gold") for y in (-310, -30)),
                 mirrored(sunk(130, 60, 230, 80), circle(130, 60, 9, "gold"), sunk(130, 230, 230, 210)),
                 path("M-170-590Q0-700 170-590Z", "timber"), raised(0, -590, 590, 30, 8, "walnut"),
                 use("shell", 0, -626, 1, "gold"))


def round_window():
    return group(raised(0, 0, 500, 500, 250, "gold"), circle(0, 0, 226, "dusk-sky"),
                 circle(110, -110, 90, "glow", opacity=0.6), circle(110, -110, 34, "#FFF3C4"),
                 sparkles(WHITE, (-120, -110, 1.2), (-40, -170, 0.8), (-170, -20, 0.7), (170, -10, 0.9)),
                 path("M-203 100H203A226 226 0 0 1-203 100Z", "sea"),
                 ring(0, 0, 226, DARK_GOLD, 7), around(12, circle(0, -239, 6, DARK_GOLD)), at=(0, -390))


def wings(view, curtain):
    boat = path("M-50-24V-104Q-20-70-8-24ZM-56-24V-92L-88-24Z", PARCHMENT) + path("M-94-18H-2L-16 2H-80Z", CORAL)
    beacon = group(path("M-150-30Q-80-76-10-30Z", "moss"), path("M-96-50L-90-134H-70L-64-50Z", PARCHMENT),
                   box(-80, -94, 26, 18, 0, CORAL), circle(-80, -140, 34, "glow"),
                   path("M-94-134L-80-154-66-134Z", RED))
    return group(mirrored(group(pilaster(), at=(1060, 0))), group(window(view, curtain, boat), at=(-1440, 0)),
                 group(window(view, curtain, beacon), at=(1440, 0), scale=(-1, 1)),
                 mirrored(group(potted_palm(), at=(1210, 520))))


def harbour_gallery():
    pennants = (path(f"M{x - 24} {y:.0f}h48l-24 54Z", (CORAL, PARCHMENT, BRASS, DEEP_SEA)[i % 4])
                for i, x in enumerate(range(-960, 961, 80))
                for y in (-690 + 46 * (1 - ((x + 1000) % 1000 / 500 - 1) ** 2),))
    return group(roof("#D8C49C", "day"), shell_of_room("gallery-wall", "sprigs", "#EAD9B4"), rug("#B8484A"),
                 wings("day", "coral"),
                 path("M-1600 60H-1280L-700 900H-1300Z", "sunbeam"), pennants,
                 line("M-1000-690Q-500-598 0-690Q500-598 1000-690", SAND, 4),
                 spotlight(0, -330, 340), (spotlight(x, y) for x in (-800, -430, 430, 800) for y in (-400, -60)),
                 shelf(-450, 20, 240), shelf(450, 20, 240), sideboard(),
                 plinth(-400, 470), plinth(400, 470), plinth(-780, 540, 240, 620), plinth(780, 540, 270, 620))


def chart_room():
    return group(roof("#3A3560", "dusk-sky"), shell_of_room("chart-wall", "night-sky", "#7A5038"), rug("#27687E"),
                 wings("dusk-sky", "plum"),
                 round_window(), shelf(0, -190, 330), spotlight(-300, -30, 190), spotlight(300, -30, 190),
                 (group(cabinet(), at=(x, 0)) for x in (-720, 720)), books(860, -310),
                 ellipse(20, 630, 240, 34, "pool"), plinth(-430, 500), plinth(430, 500, 220), plinth(-800, 570, 250),
                 plinth(800, 570, 240))


sheet.define(clip_path("in-room-icon", box(0, 0, 2048, 1440, 130, WHITE)))
for number, room in enumerate((harbour_gallery(), chart_room()), 1):
    sheet.sprite(f"MuseumRoom{number}", 2 * HALF_WIDTH, 1600, room)
    sheet.sprite(f"MuseumRoom{number}Tall", TALL_WIDTH, 2 * HALF_HEIGHT, room, density=0.4)
    sheet.sprite(f"Room{number}Icon", 540, 388, box(0, 0, 2140, 1532, 176, "gold"), group(room, clip="in-room-icon"),
                 zoom=0.25, density=1)
sheet.print()
