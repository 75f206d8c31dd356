"""Coloured pictures, 144 units square, for feature buttons and the heads of popups."""

from sprites import *
from things import bell, crown, envelope, gift, padlock, sector, ships_wheel

sheet = Sheet("suits", "scenery/drawings", density=2)


def museum():
    return group(box(0, 12, 92, 60, 0, DEEP_SEA),
                 (box(x, 12, 15, 60, 3, "paper", fx="cut") for x in (-39, -13, 13, 39)),
                 path("M-58-18L0-56 58-18Z", "paper", edge=(PARCHMENT, 6), fx="cut"),
                 use("shell", 0, -32, 0.42, "gold"),
                 box(0, 43, 108, 12, 3, "paper", fx="cut"), box(0, 54, 124, 12, 3, "sand", fx="cut"))


def shop():
    stripes = (path(f"M{x * 0.8 - 9.6:g}-50h19.2L{x + 12}-14a12 12 0 0 1-24 0Z", "coral" if i % 2 == 0 else "paper")
               for i, x in enumerate(range(-48, 49, 24)))
    return group(box(0, 8, 96, 70, 0, DEEP_SEA), mirrored(line("M48-20V50", TIMBER, 8)), use("coin", -18, 16, 0.42),
                 use("pearl", 20, 16, 0.42), box(0, 42, 112, 32, 5, "timber", fx="cut"),
                 line("M-50 42H50", "#5F3A24", 2, opacity=0.4), group(stripes, fx="cut"))


def book():
    return group(box(3, 4, 92, 112, 9, "#4D3563", fx="lift"), box(4, 4, 82, 102, 4, "paper"),
                 path("M14 40V68L23 60 32 68V40Z", "coral"), box(-2, -4, 92, 106, 9, "plum", fx="cut"),
                 line("M-34-56V48", "#3E2A52", 3), box(5, -4, 60, 86, 4, "none", edge=("gold", 2.5)),
                 use("shell", 5, -4, 0.85, "gold"), turn=-7)


def fortune_wheel():
    colours = (CORAL, PARCHMENT, LAGOON, PARCHMENT, "#8C68B8", PARCHMENT, "#7DB85A", PARCHMENT)
    return group(circle(0, 0, 60, "gold", fx="cut"),
                 (path(sector(50, i * 45, i * 45 + 45), colour) for i, colour in enumerate(colours)),
                 around(8, circle(0, -55, 3, WHITE)), circle(0, 0, 12, "gold", fx="lift"),
                 path("M-11-66H11L0-42Z", "red", edge=(RED, 3), fx="lift"), at=(0, 3))


def friend(x, y, scale, coat, hair):
    return group(path("M-36 52Q-36 12 0 12T36 52Z", coat, fx="cut"), circle(0, -14, 26, "skin", fx="lift"),
                 path("M-28-10Q-32-44 0-44T28-10Q14-16 8-28Q-6-14-28-10Z", hair, fx="cut"),
                 mirrored(circle(9, -10, 3, INK)), line("M-7 0Q0 6 7 0", "#A83A3A", 2.5), at=(x, y), scale=scale)


def video():
    holes = (box(x, y, 10, 8, 2, PARCHMENT) for x in range(-44, 45, 22) for y in (-38, 38))
    return group(box(0, 0, 120, 96, 12, "ink", fx="cut"), holes, box(0, 0, 104, 56, 6, "lagoon"),
                 path("M-11-16L17 0-11 16Z", WHITE, edge=(WHITE, 5), fx="lift"), turn=-6)


def cloud(*marks):
    return group(path("M-36 36A26 26 0 0 1-38-16A38 38 0 0 1 34-20A28 28 0 0 1 36 36Z", "white", edge=("#9CC4D6", 3),
                      fx="cut"), marks)


def phone():
    return group(box(0, 0, 76, 126, 14, "ink", fx="cut"), box(0, -3, 62, 98, 5, "day"),
                 path("M-31 22Q-10 10 8 20T31 18V46H-31Z", "lagoon"), use("shell", 0, -14, 0.75, "gold"),
                 circle(0, 54, 4, "steel"))


def clock():
    return group(box(0, -56, 22, 14, 4, "gold", fx="cut"), circle(0, 6, 56, "gold", fx="cut"),
                 circle(0, 6, 45, "paper"),
                 group(around(12, line("M0-39v5", TIMBER, 3)), at=(0, 6)), line("M0-22V6L20 16", INK, 6),
                 circle(0, 6, 6, CORAL))


def calendar():
    days = (box(x, y, 16, 14, 3, SAND) for x in (-33, -11, 11, 33) for y in (-4, 16, 36))
    return group(box(0, 6, 108, 104, 12, "paper", fx="cut"),
                 path("M-54-20V-36Q-54-48-42-48H42Q54-48 54-36V-20Z", "coral"),
                 days, mirrored(line("M28-56V-38", "#8499B2", 8, fx="lift")), use("star", 18, 22, 0.46))


def sign(fill, *marks):
    return group(circle(0, 0, 58, "paper", fx="lift"), circle(0, 0, 50, fill, fx="cut"), group(marks, fx="lift"))


def nem():
    return group(circle(0, 0, 66, "#A9DAD0"),
                 group(group(ellipse(10, 225, 110, 50, LAGOON), ellipse(10, 205, 60, 30, CORAL), use("nem-head"),
                             use("nem-face-default"), at=(-1, 4), scale=0.3), clip="in-avatar"))


AVATAR_FRAME = ring(0, 0, 65, "gold", 7, fx="lift")
sheet.define(clip_path("in-avatar", circle(0, 0, 66, WHITE)))
EMBLEMS = {
    "Gift": gift(),
    "Shop": shop(),
    "Museum": museum(),
    "Book": book(),
    "Wheel": fortune_wheel(),
    "Helm": ships_wheel(),
    "Friends": friend(26, -4, 0.95, "plum", "#3A3040") + friend(-20, 8, 1.05, "lagoon", "#B9512F"),
    "Video": video(),
    "Cloud": cloud(line("M0 22V-14M-15 0L0-16 15 0", LAGOON, 9)),
    "Offline": cloud(line("M-15-12L15 18M15-12L-15 18", CORAL, 9)),
    "Phone": phone(),
    "Clock": clock(),
    "Bell": group(bell(), turn=12),
    "Calendar": calendar(),
    "Crown": crown(),
    "Lock": group(padlock(), scale=1.12),
    "Letter": group(envelope(), turn=-8),
    "Heart": use("pip-heart", 0, 0, 1.3),
    "Warning": path("M0-50L56 46H-56Z", "gold", edge=("gold", 14), fx="cut") + line("M0-20V12M0 33v.1", "#5A3826", 13),
    "Info": sign("lagoon", circle(0, -25, 9, WHITE), box(0, 12, 15, 44, 7, WHITE)),
    "Done": sign("moss", line("M-23 2L-7 19 24-17", WHITE, 14)),
}
for name, picture in EMBLEMS.items():
    sheet.sprite(f"Emblem{name}", 144, 144, picture)

sheet.sprite("AvatarNem", 144, 144, nem(), AVATAR_FRAME)
sheet.sprite("AvatarUnknown", 144, 144, circle(0, 0, 66, "day"),
             group(circle(0, -12, 25, "sea"), ellipse(0, 58, 48, 40, "sea"), clip="in-avatar"), AVATAR_FRAME)
sheet.sprite("AvatarFrame", 144, 144, AVATAR_FRAME)
sheet.print()
