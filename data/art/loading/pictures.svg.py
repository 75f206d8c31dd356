"""The loading and error pictures. Each is square, so that a window of any shape can be cut from its middle."""

import random

from scenery import animals, boats, ground, plants, props, sky
from scenery.colour import BRASS, CORAL, DEEP_SEA, FOAM, INK, PLUM, RED, shade, tint
from scenery.curves import moved, pairs, spline
from scenery.shores import Crags
from scenery.svg import at, drawn, ellipse, faded, glow, gradient, line, path, radial, rect, sheet, sprite, trace

SIDE = 2048
HORIZON = 1180


def sea(*tones):
    chance = random.Random(1)
    water = rect(0, HORIZON, SIDE, SIDE - HORIZON, gradient(*tones))
    for y, size in ((1260, 80), (1370, 120), (1520, 170), (1700, 230), (1890, 290)):
        water += ground.swell(0, SIDE, y, size, 0.09)
    for _ in range(34):
        x, y = chance.uniform(0, SIDE), chance.uniform(HORIZON + 40, SIDE)
        water += faded(at(x, y, drawn("ripple"), (y - 1000) / 520), 0.35)
    return water


def reflection(colour):
    chance = random.Random(2)
    streaks = ""
    for step in range(20):
        half = chance.uniform(50, 110) + step * 3
        x, y = 1024 + chance.uniform(-40, 40), HORIZON + 12 + step * (16 + step * 0.8)
        streaks += line(f"M{x - half:.0f} {y:.0f}h{2 * half:.0f}", colour, 7 + step * 0.3, 0.85 - step * 0.04)
    return streaks


def headland(outline, height, turf="#7CB46C", stone="#C4A184"):
    top = spline(pairs(outline), closed=True)
    foot = trace(moved(top, 0, height + 4))
    return (line(foot, FOAM, 80, 0.16) + line(foot, FOAM, 22, 0.85)
            + Crags(stone, height).draw(top, lambda x, y: height)
            + at(0, 9, path(trace(top), shade(turf, 0.25))) + path(trace(top), gradient(tint(turf, 0.25), turf))
            + path(trace(top), ground.speckle()))


def clouds(colour):
    places = ((250, 800, 1.7), (1830, 700, 1.6), (620, 1010, 1), (1400, 1040, 0.9), (760, 380, 1.8), (1340, 200, 1.5),
              (200, 260, 2), (1800, 380, 1.9))
    return "".join(at(x, y, sky.cloud(colour, i), scale, i % 2) for i, (x, y, scale) in enumerate(places))


def village():
    places = ((plants.fir(), 40, 1070, 1.1), (plants.tree(), 150, 1080, 1), (plants.tree("#F09A8C"), 410, 1180, 0.9),
              (drawn("townhouse", "#9AD2CA"), 80, 1170, 0.95), (drawn("cottage", DEEP_SEA), 260, 1160, 0.9),
              (drawn("townhouse", "#F0C060"), 180, 1260, 1), (drawn("townhouse", "#F29A80"), 320, 1270, 1),
              (drawn("cottage", PLUM), 20, 1320, 1), (drawn("cottage", CORAL), 470, 1300, 0.95),
              (plants.bush(bloom=CORAL), 250, 1320, 0.9))
    return (headland("-80,1330 250,1345 560,1320 600,1260 420,1130 180,1040 -80,1020", 70)
            + "".join(at(x, y, thing, scale) for thing, x, y, scale in places))


def lighthouse_point():
    return (headland("1530,1270 1720,1310 2120,1300 2120,1170 1720,1180", 110) + at(2010, 1215, plants.fir(), 1.2)
            + at(1930, 1262, drawn("cottage", DEEP_SEA), 0.95) + at(1740, 1256, drawn("lighthouse"), 1.5)
            + at(1620, 1272, plants.bush(bloom=FOAM)) + at(1480, 1410, props.rock(wet=True), 1.1))


def vignette():
    return rect(-200, -200, SIDE + 400, SIDE + 400, radial((0.55, INK, 0), (1, INK, 0.3)))


def sunrise():
    beams = "".join(at(1024, HORIZON, path("M0 0L-110-1500H110Z", gradient((0, "#FFF3C4", 0), (1, "#FFF3C4", 0.3))),
                       turn=turn)
                    for turn in range(-81, 82, 18))
    return (rect(0, 0, SIDE, HORIZON + 2, gradient("#2F6FA8", "#4F9CC8", "#8CCBD8", "#FAD9B4", "#FFC888")) + beams
            + glow(1024, HORIZON, 620) + at(1024, HORIZON - 20, sky.sun(110)) + clouds("#FFF1E0")
            + sky.hills(-300, 900, HORIZON + 2, [190, 220, 120, 50], "#A4B8D4")
            + sky.hills(1200, 2400, HORIZON + 2, [40, 130, 90, 170], "#A4B8D4")
            + sea("#A8DCD0", "#3FA7A3", "#26788C", "#1B526C") + reflection("#FFEFC0") + village() + lighthouse_point()
            + at(1290, 1225, boats.sailboat(BRASS), 0.35) + at(770, 1400, boats.sailboat(RED), 1.05)
            + at(1290, 1660, boats.BUOY, 1.5) + at(330, 1760, boats.rowboat(), 1.2)
            + at(1220, 430, animals.DOVE, 1.5) + at(420, 650, animals.flock(), 1.2) + vignette())


def squall():
    return (rect(0, 0, SIDE, HORIZON + 2, gradient("#2A3654", "#46587C", "#8496AE")) + clouds("#7C8CA8")
            + sky.hills(-300, 900, HORIZON + 2, [190, 220, 120, 50], "#66789A")
            + sea("#6C94A8", "#2C6480", "#1B3C58") + lighthouse_point() + at(360, 1350, props.rock(wet=True), 2)
            + at(760, 1420, boats.WRECK, 1.7) + at(1250, 1600, boats.BUOY, 1.5, turn=14)
            + ellipse(1024, 1024, 1500, 1500, "#2A3654", 0.3) + glow(1740, 840, 260) + sky.rain((0, 0, SIDE, SIDE), 320)
            + vignette())


print(sheet([sprite("LoadingPicture", (0, 0, SIDE, SIDE), sunrise()),
             sprite("ErrorPicture", (0, 0, SIDE, SIDE), squall(), density=0.75)]))
