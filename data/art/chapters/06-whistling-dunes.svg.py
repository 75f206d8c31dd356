"""Whistling Dunes: crescents of sand, red buttes and one oasis."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import (Eaves, Flat, arch, dome, finial, flag, gallery, house, ladder, lamp_room, masonry,
                                  tower)
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, INK, PARCHMENT, PLUM, RED, TIMBER, WHITE, mix, tint
from scenery.shores import Bank
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, clipped, drawn, glow, gradient, line, path, plump, prop, radial, ring, shadow, soft

SANDS = ("#FADCA0", "#EDB870")
ADOBE = "#E8B484"
BUTTE = "#D88458"
TILE = "#38B0B4"
PALMS = [plants.palm("#6CA84C"), plants.palm("#6CA84C", -18)]


def dune(w, h, colour="#F4C880"):
    """A crest with the wind's smooth side lit and the steep side in shade."""
    crest = f"C{w * 0.16} {-h * 0.7} {-w * 0.16} {-h * 0.45} {w * 0.1} {h * 0.25}"
    lit = gradient((0, tint(colour, 0.45)), (0.6, colour), (1, colour, 0))
    lee = gradient((0, mix(colour, "#B8584C", 0.45)), (0.6, mix(colour, "#B8584C", 0.3), 0.9), (1, colour, 0))
    return (path(f"M{-w * 0.6} {h * 0.25}Q{-w * 0.22} {-h * 0.75} 0 {-h}Q{w * 0.2} {-h * 0.7} {w * 0.5} {h * 0.25}Z",
                 lit)
            + path(f"M0 {-h}{crest}H{w * 0.5}Q{w * 0.2} {-h * 0.7} 0 {-h}Z", lee))


def butte(w, h):
    d = (f"M{-w} 0Q{-w * 0.55} {-h * 0.25} {-w * 0.5} {-h * 0.45}L{-w * 0.42} {-h}H{w * 0.36}L{w * 0.48} {-h * 0.45}"
         f"Q{w * 0.55} {-h * 0.25} {w} 0Z")
    strata = line("".join(f"M{-w} {-h * t:.0f}H{w}" for t in (0.42, 0.62, 0.85)), PARCHMENT, h / 22, 0.25)
    return (plump(d, gradient(BUTTE, tint(BUTTE, 0.45)))
            + clipped(strata + path(f"M{w * 0.12} {-h}L{w * 0.26} 0H{w}V{-h}Z", PLUM, 0.22), d))


@prop(70, 110)
def adobe_house(domed):
    cap = at(0, -62, dome(30, 32, WHITE, False)) if domed else ""
    return house(90, 62, 70, ADOBE, Flat(ADOBE, 0), "id", "i", accent=TILE) + cap


def caravan_camp():
    rug = plump("M-50 0L-24-14H56L34 4Z", RED, 4) + line("M-32-3L-18-10H38L26 0Z", BRASS, 2.5)
    return (at(80, -16, props.tent(TILE), 1.1) + at(-34, 0, props.tent(RED), 1.55) + at(-50, 38, rug)
            + at(130, 34, animals.camel(), 1.05) + at(36, 44, props.campfire(), 0.8) + at(-150, 26, props.pot(TILE)))


def wind_tower():
    pipes = "".join(line(f"M{x} 0V{-h}", BRASS, 8) + circle(x, -h, 3, INK)
                    for x, h in ((-18, 34), (-4, 54), (10, 44), (24, 28)))
    catcher = (house(78, 230, 70, ADOBE, Flat(ADOBE, 14), "iii/iii/./a", "ii/ii/./.")
               + line("M-74-110h18M-74-166h18M50-124h18M50-180h18", TIMBER, 6))
    return (at(44, -10, at(0, -232, pipes) + catcher)
            + at(-50, 10,
                 house(130, 80, 90, tint(ADOBE), Flat(ADOBE, 0), "ad", "a", accent=TILE)
                 + at(0, -80, dome(42, 48, TILE, pointed=True)))
            + at(110, 26, props.pot()) + at(-160, 20, plants.agave()))


def kiln():
    floats = "".join(circle(x, y, r, radial((0.3, tint(c, 0.5)), (1, c)))
                     + circle(x - r * 0.3, y - r * 0.35, r * 0.22, WHITE)
                     for x, y, r, c in ((-150, 14, 17, TILE), (-118, 28, 14, "#9868C0"), (-90, 36, 11, CORAL),
                                        (100, 30, 15, "#58B868")))
    d = "M-80 0C-92-110-26-120-22-196H22C26-120 92-110 80 0Q0 30-80 0Z"
    bottle = (path(d, "#C8744C") + path(d, masonry("brick")) + path(d, "url(#round-shade)")
              + line("M-24-196H24", TILE, 10) + line("M-76-62Q0-38 76-62", TILE, 9, dash="14 5", butt=True))
    return (shadow(110) + at(96, -2, props.stall(TILE, ("#58B868", "#9868C0", CORAL)))
            + at(-24, 0,
                 bottle + at(0, -212, drawn("smoke"))
                 + at(-6, 14, arch(56, 56, PARCHMENT) + arch(44, 49, "#6C2C28") + glow(0, -18, 50) + props.flame(0.7)))
            + floats)


def ottras_boat():
    hull = "M-150-104Q0-74 160-122Q140-10 80 4H-100Q-146-30-150-104Z"
    cabin = house(100, 56, 60, WHITE, Eaves(CORAL, 22, "ribs", chimney=True), "oo", "o", "planks", grounded=False)
    rig = (line("M50-90V-250", TIMBER, 7) + path("M44-240Q10-190-50-168Q0-158 44-164Z", PARCHMENT)
           + at(50, -244, flag(TILE, 20)) + props.garland((52, -240), (156, -124), props.PENNANTS, 6, 22))
    return (shadow(140) + rig + at(-54, -84, cabin) + path(hull, soft("#2C6890")) + path(hull, masonry("planks"))
            + line("M-150-104Q0-74 160-122", PARCHMENT, 10) + line("M-90 14l16-60M70 14l-10-60", TIMBER, 9)
            + ring(90, -70, 13, WHITE, 8) + ring(90, -70, 13, RED, 8, dash="10.2") + at(-14, 20, ladder(106, 10)))


def sand_light():
    floor, rail = gallery(58, TILE)
    upper = tower(36, 32, 90, tint(ADOBE), "a", [(0.8, 0.92, TILE)], grounded=False)
    return (house(130, 70, 110, ADOBE, Flat(ADOBE, 14), "idi", "ii", "brick", TILE)
            + at(0, -72, tower(46, 42, 90, ADOBE, "i", [(0.55, 0.7, TILE)], "brick", grounded=False))
            + at(0, -170, floor + upper + rail)
            + at(0, -268, lamp_room(22, TILE, dome(30, 54, BRASS, pointed=True) + at(0, -50, finial())))
            + at(-122, 16, PALMS[1], 0.8))


def stretch():
    s = Stretch(6)
    s.paint("sky", at(2350, 280, sky.sun(66, "#FFF8D8")))
    s.weather(3)
    s.paint("far",
            *(at(x, HORIZON, butte(w, h))
              for x, w, h in ((900, 190, 150), (1130, 90, 110), (1900, 120, 90), (2800, 240, 180), (3090, 70, 140))))
    s.hills(440, 3720, 470, [24, 30, 24, 30, 24], "#F4C888")
    s.land("190,880 290,1050 600,1160 950,1130 1300,1180 1700,1130 2050,1190 2400,1150 2750,1190 3150,1150 3500,1140 "
           "3780,1040 3905,880 3780,680 3400,560 2700,540 2000,545 1300,540 700,560 320,690",
           SANDS, Bank("#F0D098", 14), lip="#F8E4B4")
    for x, y, w, h in ((800, 520, 520, 120), (1500, 520, 640, 160), (2150, 530, 560, 110), (2620, 540, 520, 130),
                       (3250, 540, 600, 150), (1130, 620, 560, 140), (1850, 620, 480, 110), (2950, 640, 520, 120),
                       (560, 660, 340, 70), (2370, 1000, 380, 90), (1010, 1060, 300, 60)):
        s.paint("land", at(x, y, dune(w, h)))
    s.patch(3000, 1060, 200, 60, "#A8C068")
    s.pond(3000, 1070, 120, 38, "#3CC4C4", "#B4C470")
    s.patch(1740, 760, 150, 50, "#A8C068")
    s.pond(1720, 750, 90, 28, "#3CC4C4", "#B4C470")
    s.paint("land",
            *(line(f"M{x} {y}q30-12 60 0t60 0m-100 16q30-12 60 0t60 0", "#D8985C", 3, 0.5)
              for x, y in ((380, 980), (1000, 1000), (1520, 1090), (1180, 760), (2250, 1110), (3060, 730), (3420, 1080),
                           (2420, 680))))
    s.road("#FFF0CC", "#D8A068")

    s.place((adobe_house(True), 2240, 650, 0.85), (adobe_house(False), 2340, 670, 0.8),
            (adobe_house(True), 2440, 630, 0.7), (PALMS[0], 2150, 660, 0.7), (PALMS[0], 1640, 730, 0.85),
            (PALMS[1], 1790, 716, 0.75), (PALMS[1], 1700, 700, 0.65), (PALMS[1], 2890, 1050),
            (PALMS[0], 3120, 1120, 0.8), (animals.wader("#F8A0A0"), 3010, 1084), (adobe_house(True), 3660, 760),
            (props.WELL, 1130, 740, 0.9), (boats.outrigger(WHITE), 1150, 1330), (boats.WRECK, 1850, 1280),
            (boats.outrigger(CORAL), 2800, 1350, 1, True), (animals.turtle(), 3400, 1110))
    for i in range(3):
        s.put(animals.camel(), 900 + i * 70, 640 + i * 12, 0.62, True)
    s.offshore(boats.outrigger(), animals.turtle())
    s.scatter([plants.cactus(), plants.agave(), props.rock(BUTTE)], 40, (220, 640, 3880, 1180), spacing=1.5)
    s.scatter([plants.tuft("#B4A858"), plants.tuft("#B4A858"), plants.reeds("#C4B060", None)], 70,
              (220, 640, 3880, 1180), 0.85, 1.4)
    s.scatter([props.shell(), props.STARFISH, animals.crab()], 14, (300, 1060, 3800, 1190))
    s.scatter([props.rock(BUTTE, True)], 8, (140, 600, 3950, 1340), 0.8, 2, afloat=True)
    return s


def backdrop():
    b = Backdrop(6)
    b.put(sky.sun(70, "#FFF8D8"), 1560, 640)
    b.paint(at(220, 934, butte(300, 260)), at(560, 934, butte(110, 150)), at(1900, 934, butte(200, 150)))
    b.place((sky.cloud("#FFF4DE", 1), 560, 580), (sky.cloud("#FFF4DE", 1), 1100, 260, 1.5))
    b.sea()
    b.slope("-40,920 400,935 800,1000 1200,1010 1600,960 2090,930", "#ECBC7C")
    b.paint(at(420, 1040, dune(900, 150, "#ECBC7C")), at(1640, 1050, dune(900, 160, "#ECBC7C")))
    b.place(*((animals.camel(), 1380 + i * 70, 1030 - i * 6, 0.6) for i in range(3)))
    b.slope("-40,1110 600,1160 1300,1150 2090,1090", "#E4AC6C")
    b.paint(at(1000, 1270, dune(1200, 150, "#E4AC6C")))
    b.place((sand_light(), 1880, 1150, 0.95), (props.tent(RED), 300, 1190, 1.3), (PALMS[0], 60, 1270, 2.7),
            (PALMS[1], 170, 1240, 1.7))
    b.ledge("#BC7C50", "flags")
    b.place((props.pot(TILE), 90, 1480, 3.4), (props.pot(), 200, 1506, 2.3), (plants.agave(), 1950, 1480, 2.8))
    return b


land = stretch()
publish(land, [caravan_camp(), wind_tower(), kiln(), ottras_boat(), sand_light()], backdrop(),
        emblem(land, caravan_camp(), 0.6, SANDS[1], plants.cactus(), PALMS[0]))
