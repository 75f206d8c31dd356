"""Painted objects that several sheets show. Each is about 130 units across and centred on the origin."""

from sprites import *


def gift(paper="coral", lid="ribbon"):
    bow = path("M0-36C10-72 52-66 42-44Q34-32 0-36Z", "gold", fx="cut") + path("M10-40Q24-58 33-50Q28-41 10-40Z",
                                                                               DARK_GOLD)
    return group(box(0, 22, 96, 76, 8, paper, fx="cut"), box(0, -6, 96, 14, 0, INK, opacity=0.18),
                 box(0, 22, 22, 76, 0, "gold"), mirrored(bow), box(0, -22, 112, 30, 7, lid, fx="cut"),
                 box(0, -22, 26, 30, 0, "gold", fx="lift"), circle(0, -39, 10, "gold", fx="lift"))


def envelope(seal="red"):
    return group(box(0, 0, 116, 80, 7, "paper", fx="cut"), line("M-54 36L-14 2M54 36L14 2", SAND, 2.5),
                 path("M-56-38H56L5 9Q0 13-5 9Z", "#FFFEF9", fx="lift"),
                 group(ring(0, 8, 13, RED, 7, dash="0 8.17"), circle(0, 8, 14, seal), fx="lift"),
                 use("sparkle", 0, 8, 0.9, "#FFB9A0"))


def padlock():
    return group(line("M-22-18V-38A22 22 0 0 1 22-38V-18", "steel", 12, fx="cut"),
                 path("M-30-22H30Q40-22 40-12V10C40 34 20 46 0 46S-40 34-40 10V-12Q-40-22-30-22Z", "gold", fx="cut"),
                 line("M-31-13H31V10C31 28 16 37 0 37S-31 28-31 10Z", "#B9771F", 1.6, opacity=0.6),
                 path("M-4 11A9 9 0 1 1 4 11L7 26H-7Z", "#5A3826"), shine("M-25-6v14", 3.5), at=(0, 9))


def crown():
    tips = ((-54, -26), (-28, -36), (0, -48), (28, -36), (54, -26))
    return group(path("M-40 10Q-40-30 0-30T40 10Z", "red"),
                 path("M-46 34L-54-26-36 0-28-36-13-4 0-48 13-4 28-36 36 0 54-26 46 34Z", "gold", fx="cut"),
                 box(0, 36, 100, 20, 9, "gold", fx="cut"), (use("pearl", x, y, 0.2, fx="lift") for x, y in tips),
                 path("M0 0L10 13 0 25-10 13Z", "lagoon", fx="lift"), mirrored(circle(28, 15, 6, "red", fx="lift")))


def bell():
    return group(ring(0, -52, 8, BRASS, 6), circle(0, 48, 12, DARK_GOLD),
                 path("M-52 42Q-34 24-34-6Q-34-48 0-48T34-6Q34 24 52 42Z", "gold", edge=(BRASS, 4), fx="cut"),
                 line("M-40 27H40", DARK_GOLD, 3, opacity=0.5), shine("M-22 4Q-24-28-8-35", 5))


def ships_wheel():
    spoke = line("M0-10V-50", TIMBER, 7) + path("M-4-48Q-9-62 0-66Q9-62 4-48Z", "timber")
    return group(group(around(8, spoke), fx="lift"), ring(0, 0, 42, "timber", 14, fx="cut"), ring(0, 0, 42, "gold", 3),
                 around(8, use("rivet", 0, -42, 0.45)), circle(0, 0, 14, "gold", fx="cut"), circle(0, 0, 5, DARK_GOLD))


def sector(radius, start, end):
    (x1, y1), (x2, y2) = polar(radius, start), polar(radius, end)
    return f"M0 0L{x1} {y1}A{radius} {radius} 0 0 1 {x2} {y2}Z"
