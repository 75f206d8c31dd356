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

# One back for each chapter: light, middle and dark tone, pattern, badge. They stand out from the chapter's backdrop.
BACKS = (
    ("#DF6353", "#C24247", "#982F48", "scales", "shell"),
    ("#CC6680", "#A84464", "#7A2E50", "waves", "leaf"),
    ("#F08A4E", "#DB6238", "#AE4034", "lattice", "compass"),
    ("#3E9E94", "#257C7E", "#1A5866", "lattice", "blossom"),
    ("#5585CC", "#365FA8", "#27407E", "waves", "blossom"),
    ("#3692B4", "#216E96", "#1B4B74", "lattice", "compass"),
    ("#EE7348", "#D2483A", "#A22E3C", "scales", "star"),
    ("#3F9488", "#27706E", "#1B4F58", "scales", "leaf"),
    ("#D65A72", "#B23A5C", "#822A50", "lattice", "compass"),
    ("#E4604A", "#C53E36", "#962A34", "waves", "blossom"),
    ("#E2629A", "#BE407E", "#8A2E6A", "scales", "shell"),
    ("#D8504E", "#B0323E", "#80243C", "stars", "star"),
    ("#3AA6A6", "#22808C", "#195A70", "waves", "compass"),
    ("#4C70C4", "#324C9C", "#23306E", "stars", "shell"),
)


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
    if name == "leaf":
        return use("leaf", -15, 15, 0.88, "gold", turn=45)
    if name == "compass":
        return group(around(4, use("compass-point", scale=0.38), start=45), around(4, use("compass-point", scale=0.55)),
                     fx="lift")
    if name == "blossom":
        return group(around(5, ellipse(0, -13, 9, 11.5, "gold")), fx="lift") + circle(0, 0, 6, "#FFF6C4", fx="lift")
    if name == "star":
        return use("star", 0, 0, 0.45)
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
