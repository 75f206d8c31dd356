"""Whole cards, 130 x 198 and centred on the origin. A sheet that uses them needs `card_sheet`."""

from sprites import *

RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
SUITS = {"Hearts": "heart", "Diamonds": "diamond", "Clubs": "club", "Spades": "spade"}
SUIT_COLOURS = {"heart": RED, "diamond": RED, "club": INK, "spade": INK}
COURTS = {"J": ("jack", "#F6DFA8"), "Q": ("queen", "#BFE2DA"), "K": ("king", "#BBD9E6")}
QUERY = "M-17-16C-17-38 20-37 18-15C17-4 0-4 0 10M0 29v.1"

# The table shrinks card objects to 0.774, so their sprites are drawn that much larger.
CARD_ZOOM = 1.29
CARD_SIZE = (168, 262)

# The patterns that a back can have, each a 20 x 20 tile.
WEAVES = {
    "scales": "M0 0A10 10 0 0 0 20 0M-10 10A10 10 0 0 0 10 10A10 10 0 0 0 30 10",
    "lattice": "M0 10L10 0 20 10 10 20Z",
    "waves": "M0 5Q5 0 10 5T20 5M0 15Q5 10 10 15T20 15",
    "stars": "M5 2V8M2 5H8M15 13V17M13 15H17",
}

# One back for each chapter: light, middle and dark tone, pattern, and a badge of the chapter's own. The tones stand out
# from the chapter's backdrop.
BACKS = (
    ("#DF6353", "#C24247", "#982F48", "scales", "shell"),
    ("#CC6680", "#A84464", "#7A2E50", "waves", "bulrush"),
    ("#F08A4E", "#DB6238", "#AE4034", "lattice", "gull"),
    ("#3E9E94", "#257C7E", "#1A5866", "lattice", "apple"),
    ("#5585CC", "#365FA8", "#27407E", "waves", "bell"),
    ("#3692B4", "#216E96", "#1B4B74", "lattice", "dunes"),
    ("#EE7348", "#D2483A", "#A22E3C", "scales", "lantern"),
    ("#3F9488", "#27706E", "#1B4F58", "scales", "leaf"),
    ("#7DAA58", "#5B8A44", "#3B6234", "lattice", "rainbow"),
    ("#E4604A", "#C53E36", "#962A34", "waves", "dove"),
    ("#E2629A", "#BE407E", "#8A2E6A", "scales", "palm"),
    ("#D8504E", "#B0323E", "#80243C", "stars", "snowflake"),
    ("#3AA6A6", "#22808C", "#195A70", "waves", "flame"),
    ("#4C70C4", "#324C9C", "#23306E", "stars", "compass"),
)

# The badges that are drawn here, each within 26 of the origin. The others are symbols of the kits.
BADGES = {
    "bulrush": (line("M-7 22Q-6 0-10-22M5 22Q5 4 9-16", "gold", 3)
                + path("M-12-24Q-16-12-10-2Q-4-12-8-24Z", "gold") + path("M7-18Q2-6 8 4Q14-6 11-18Z", "gold")
                + path("M-2 22Q-18 8-22-8Q-8 0 2 18Z", "gold")),
    "gull": path("M-24-2Q-14-16-4-6Q0-2 0 4Q0-2 4-6Q14-16 24-2Q14-10 6-2Q2 2 0 8Q-2 2-6-2Q-14-10-24-2Z", "gold")
            + line("M-18 16Q-9 11 0 16T18 16", "gold", 2.6),
    "apple": (path("M0-10C-12-20-26-10-22 6C-19 20-8 24 0 20C8 24 19 20 22 6C26-10 12-20 0-10Z", "gold")
              + line("M0-10Q0-18 4-23", "gold", 3) + path("M3-18Q10-28 19-22Q12-14 3-18Z", "gold")),
    "bell": (path("M-16 12Q-14-2-12-10Q-9-20 0-20Q9-20 12-10Q14-2 16 12Q20 14 20 17H-20Q-20 14-16 12Z", "gold")
             + circle(0, 20, 4.5, "gold") + circle(0, -22, 3.5, "gold")),
    "dunes": (circle(6, -8, 8, "gold")
              + path("M-26 12Q-12-4 2 8Q12 0 26 10V18H-26Z", "gold") + path("M-26 22Q-8 12 8 20Q18 16 26 20V24H-26Z",
                                                                             "gold", opacity=0.7)),
    "lantern": (box(0, -19, 14, 5, 1.5, "gold") + box(0, 17, 14, 5, 1.5, "gold")
                + path("M-7-17Q-20 0-7 15H7Q20 0 7-17Z", "gold") + line("M-10-6H10M-10 5H10", "#FFF6C4", 1.4, opacity=0.6)
                + line("M0 19V26", "gold", 2.4) + line("M0-21V-26", "gold", 2.4)),
    "rainbow": (line("M-22 12A22 22 0 0 1 22 12", "gold", 4.5) + line("M-14 12A14 14 0 0 1 14 12", "gold", 4.5)
                + line("M-6 12A6 6 0 0 1 6 12", "gold", 4.5)),
    "dove": (path("M-4 8C-14 10-22 6-26 0Q-16 2-10-2Q-20-8-20-22Q-6-16 0-4Q4-12 12-12Q18-12 20-6L26-4 20-1"
                  "Q20 12 6 16L-4 22Q-6 16-4 8Z", "gold") + circle(14, -7, 1.6, "#7A2E2A")),
    "palm": (path("M-2 24Q-2 4 3-12L7-11Q3 6 4 24Z", "gold")
             + group(*(path(f"M5-13Q{x / 2:g} {y / 2 - 10:g} {x:g} {y:g}Q{x / 2 + 4:g} {y / 2 - 6:g} 5-11Z", "gold")
                           for x, y in ((-22, -2), (-18, -22), (4, -26), (24, -16), (24, 2))))
             + path("M-24 24Q0 14 24 24Z", "gold")),
    "snowflake": around(6, line("M0 0V-23M0-14L-6-19M0-14L6-19M0-6L-5-10M0-6L5-10", "gold", 3,
                                stroke_linecap="round")),
    "flame": (path("M0-25C8-14 18-6 16 8C14 18 7 23 0 23C-9 23-16 16-16 7C-16-3-10-8-7-14C-5-6-2-4 1-4C-2-12 0-18 0-25Z",
                   "gold") + path("M0 4C4 8 7 11 6 16C5 19 3 21 0 21C-4 21-6 18-6 15C-6 11-2 9 0 4Z", "#FFF6C4",
                                  opacity=0.55)),
}


def card_sheet(*kits, **options):
    sheet = Sheet("suits", "courts", "cardprops", *kits, **options)
    sheet.define(pattern(name, 20, 20, line(outline, "#FFD9B0", 1.3, opacity=0.2)) for name, outline in WEAVES.items())
    sheet.define(gradient(f"back-{index}", *skin[:3], x2=0.45) for index, skin in enumerate(BACKS))
    return sheet


def add_card(sheet, name, *parts):
    sheet.sprite(name, *CARD_SIZE, parts, zoom=CARD_ZOOM)


def blank():
    """The faint rim keeps overlapping cards apart."""
    return (use("card-shape", 0, 2.5, fill="#C9AC7E") + use("card-shape", fill="paper")
            + box(0, 0, 129, 197, 12.5, "none", edge=("#B99C70", 1), opacity=0.45))


def picture_card(ground, *parts):
    return blank() + use("card-field", fill=ground) + group(parts, clip="in-card")


def burst(y=0):
    return use("rays", 0, y, fill=WHITE, opacity=0.1)


def rank_mark(rank, colour, x, y, scale=1):
    """The rank, or a question mark for none."""
    if rank is None:
        return line(QUERY, colour, 12, at=(x, y), scale=scale)
    return use(f"rank-{rank}", x, y, scale, colour)


def face(rank, suit):
    colour = SUIT_COLOURS.get(suit, PLUM)
    if rank in COURTS:
        figure, ground = COURTS[rank]
        picture = group(use("court-arch", fill=ground), use(figure, 0, 38, 1.03), clip="in-card")
    elif suit is None:
        picture = group(use(f"pip-{pip}", x, 38 + y, 0.48)
                        for pip, x,
                        y in (("spade", -24, -24), ("heart", 24, -24), ("diamond", -24, 24), ("club", 24, 24)))
    elif rank == "A":
        picture = (circle(0, 37, 50, SAND, opacity=0.35) + ring(0, 37, 50, BRASS, 3, dash="0 7.85")
                   + use(f"pip-{suit}", 0, 36, 0.88))
    else:
        picture = use(f"pip-{suit}", 0, 37, 1.04)
    corner = use(suit, 40, -67, 0.39, colour) if suit else ""
    return blank() + picture + rank_mark(rank, colour, -24 if rank == "10" else -26, -55) + corner


def badge(name):
    if name in BADGES:
        return group(BADGES[name], fx="lift")
    if name == "leaf":
        return use("leaf", -15, 15, 0.88, "gold", turn=45)
    if name == "compass":
        return group(around(4, use("compass-point", scale=0.38), start=45), around(4, use("compass-point", scale=0.55)),
                     fx="lift")
    return use("shell", 0, -1, 0.86, "gold")


def back(skin=0, double=False):
    dark, weave, mark = BACKS[skin][2:]
    medal = group(circle(0, 0, 33, "gold", fx="lift"), circle(0, 0, 30, dark), circle(0, 0, 30, INK, opacity=0.2),
                  circle(1, 1.5, 28.5, dark), badge(mark))
    if double:
        middle = (line("M-53 40L53-40", "#F7BC78", 3) + group(medal, at=(-14, -43), scale=0.86)
                  + group(medal, at=(14, 43), scale=0.86))
    else:
        middle = around(2, use("back-end")) + ring(0, 0, 38, "#F7BC78", 3.5, dash="0 7.96") + medal
    return picture_card(f"back-{skin}", use("card-field", fill=weave),
                        box(0, 0, 106, 174, 4, "none", edge=("#F7BC78", 1.6)), middle)


def golden(rank):
    gleam = group(use("rays", 0, 37, fill=WHITE, opacity=0.22),
                  path("M-66 14L66-74V-48L-66 40ZM-66 48L66-40V-32L-66 56Z", WHITE, opacity=0.25), clip="in-whole-card")
    return group(use("card-shape", 0, 2.5, fill="#B9771F"), use("card-shape", fill="foil"), gleam,
                 box(0, 0, 124, 192, 11, "none", edge=("#FFF3B8", 2.5), opacity=0.8),
                 circle(0, 40, 45, "#B9771F", fx="lift"), circle(0, 40, 41, "coral"), use("shell", 0, 40, 1.25, "gold"),
                 rank_mark(rank, "#FFF6C4", -22.5, -53), rank_mark(rank, "#5A2E1A", -24, -55),
                 sparkles(WHITE, (40, -68, 1.7), (50, -36, 0.8), (-49, 80, 0.8), (-52, -6, 0.7)))


def wild():
    pips = (circle(x, y, 15, PARCHMENT, fx="lift") + use(suit, x, y, 0.21, SUIT_COLOURS[suit])
            for suit, x, y in (("spade", -38, -72), ("heart", 38, -72), ("diamond", -38, 72), ("club", 38, 72)))
    return picture_card("plum", burst(), circle(0, 0, 70, "glow", opacity=0.6), use("wild-emblem", scale=1.02), pips,
                        sparkles(PALE_GOLD, (0, -76, 0.8), (0, 76, 0.8)))


def mill_tower():
    return group(path("M-27 74L-17-14H17L27 74Z", "coral", fx="cut"), path("M-23 36H23L24.5 50H-24.5Z", PARCHMENT),
                 path("M-8 74V62A8 8 0 0 1 8 62V74Z", INK), circle(0, 22, 5, INK),
                 path("M-22-10Q-20-36 0-42Q20-36 22-10Z", DEEP_SEA, fx="cut"))


def mill_sails(**options):
    return group(group(around(4, use("mill-sail"), start=32), fx="lift"), circle(0, 0, 6.5, "gold", fx="lift"),
                 **options)


def windmill(sails=True):
    return picture_card("day", use("cloud", -34, 34, 0.34, WHITE, opacity=0.8),
                        use("cloud", 38, -76, 0.26, WHITE, opacity=0.8),
                        path("M-60 62Q20 30 60 48V95H-60Z", "#8FC08A"), mill_tower(),
                        path("M-60 76Q-10 62 60 78V95H-60Z", "moss", fx="cut"),
                        line("M-42 82v.1M-32 86v.1M36 83v.1M46 87v.1M10 86v.1", PALE_GOLD, 4),
                        mill_sails(at=(0, -22)) if sails else "")


def fan_of_backs(**options):
    return group(group(back(), at=(-50, 10), turn=-17, scale=0.92, fx="float"),
                 group(back(), at=(50, 10), turn=17, scale=0.92, fx="float"), group(back(), fx="float"), **options)


def open_letter():
    return group(path("M-49-24L0-66 49-24Z", "#DDB87E", fx="cut"), box(0, 9, 98, 68, 4, "#C99F66"),
                 box(0, -13, 76, 70, 3, WHITE, fx="lift"),
                 line("M-27-35h30M-27-25h54M-27-15h54M-20-5h40", "#8FA6BD", 2.4),
                 path("M-49-24L0 14 49-24V39Q49 44 44 44H-44Q-49 44-49 39Z", PARCHMENT, fx="cut"),
                 line("M-46 41L-10 9M46 41L10 9", SAND, 2),
                 group(ring(0, 14, 13, RED, 7, dash="0 8.17"), circle(0, 14, 14, "red"), fx="lift"),
                 use("heart", 0, 15, 0.18, "#FFB9A0"))


def ladder():
    return group(mirrored(box(23.5, 0, 11, 160, 5, "timber", fx="cut")),
                 (use("rung", 0, y) for y in range(-58, 59, 29)))
