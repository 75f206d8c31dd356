"""Rocks, and the small things that people leave about."""

from .architecture import arch, awning, flag, wheel
from .colour import (BRASS, CORAL, FOAM, INK, LAGOON, LAMP, MOSS, PARCHMENT, PLANK, RED, STONE, STRAW, TIMBER, WHITE,
                     exact, shade, tint)
from .curves import between, puff, spread
from .svg import at, circle, clipped, drawn, ellipse, glow, line, path, plump, prop, rect, ring, shadow, soft

BARREL = drawn("barrel", radius=18, height=36)
CRATES = drawn("crates", radius=28, height=36)
FENCE = drawn("fence", radius=50, height=34)
WELL = drawn("well", radius=34, height=64)
PIER = drawn("pier", radius=60, height=20)
POST = drawn("post", radius=14, height=56)
STARFISH = drawn("starfish", radius=14, height=12)


@prop(46, 48)
def rock(colour="#9FA7B4", wet=False, top=None):
    base = ellipse(8, 4, 74, 19, FOAM, 0.3) + ellipse(8, 3, 59, 13, FOAM, 0.85) if wet else shadow(44)
    return (base + path("M-40 0Q-42-22-24-40Q-6-52 14-44Q34-30 38 0Q0 12-40 0Z", shade(colour, 0.3))
            + path("M-40 0Q-42-22-24-40Q-6-52 14-44Q14-16 2 6Q-20 6-40 0Z", colour)
            + path("M-33-29Q-14-58 20-40Q0-22-33-29Z", top or tint(colour, 0.4))
            + path("M22 6Q22-18 40-19Q56-14 57 4Q40 11 22 6Z", shade(colour, 0.18))
            + path("M25-6Q32-24 49-14Q38-4 25-6Z", top or tint(colour, 0.3)))


@prop(56, 170)
def sea_stack(colour, top=MOSS):
    return (ellipse(2, 4, 80, 20, FOAM, 0.3) + ellipse(2, 3, 62, 13, FOAM, 0.9)
            + path("M-46 2L-40-70L-30-96L-32-156H26L36-104L34-70L50 2Q0 14-46 2Z", shade(colour, 0.28))
            + path("M-46 2L-40-70L-30-96L-32-156H4L10-100L2-60L12 8Z", soft(colour))
            + line("M-38-52l26 4M-28-108l20 3M14-74l18-4M-34-22l18 2", shade(colour, 0.4), 3, 0.5)
            + path(puff(-3, -157, 30, 8, 8), top))


@prop(22, 84)
def menhir(colour="#98A0AC"):
    return (shadow(24) + path("M-20 1L-17-66L-4-86L14-76L22 1Q0 8-20 1Z", shade(colour, 0.3))
            + path("M-20 1L-17-66L-4-86L6-78L8 5Z", soft(colour))
            + line("M-6-46a3 3 0 1 1 4 3a7 7 0 1 1 5-11", shade(colour, 0.4), 2)
            + path(puff(-9, -4, 11, 6, 6), "#7C9858"))


@prop(56, 28)
def stone_wall(colour="#A8A8AC"):
    stones = "".join(rect(x + row * 8, -12 - row * 11, 21, 13,
                          (colour, tint(colour), shade(colour, 0.15))[(i + row) % 3], 5)
                     for row in (0, 1)
                     for i, x in enumerate(range(-54, 44 - row * 14, 20)))
    return ellipse(6, 2, 66, 9, "url(#ground-shade)") + stones


@prop(16, 30)
def lantern(colour=CORAL):
    """A paper lantern that hangs from the origin."""
    return (glow(0, 16, 44, tint(colour, 0.3), 0.6) + ellipse(0, 16, 13, 14, exact(colour))
            + ellipse(-1, 16, 6.5, 12, exact(tint(colour, 0.6))) + line("M-4 2H4M-4 30H4M0 30v7", "#7A3C34", 3))


def garland(start, end, ornaments, sag=30, gap=34):
    """A cord between two points, hung with the ornaments in turn."""
    middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag * 2)
    result = line("M{} {}Q{} {} {} {}".format(*start, *middle, *end), "#6E5650", 2)
    for i, t in enumerate(spread(0, 1, round(abs(end[0] - start[0]) / gap) + 2)[1:-1]):
        result += at(*between(between(start, middle, t), between(middle, end, t), t), ornaments[i % len(ornaments)])
    return result


PENNANTS = [path("M-9 0H9L0 21Z", colour) for colour in (CORAL, BRASS, LAGOON, WHITE)]


@prop(16, 96)
def street_lamp():
    return (shadow(12) + glow(0, -80, 46, opacity=0.6) + line("M0 0V-68M-5 0H5", INK, 5)
            + path("M-6-68L-10-88H10L6-68Z", LAMP) + plump("M-11-89L0-98L11-89Z", INK, 3))


@prop(52, 96)
def stall(colour=CORAL, goods=(BRASS, CORAL, MOSS)):
    heaps = "".join(path(puff(x, -33, 12, 7, 6), goods[i % len(goods)]) for i, x in enumerate((-26, 0, 26)))
    return (shadow(50) + rect(-40, -76, 80, 48, "#5A3C40") + glow(0, -50, 52, opacity=0.9)
            + line("M-42 0V-84M42 0V-84", TIMBER, 5) + heaps + rect(-44, -29, 88, 29, soft(PLANK), 2)
            + line("M-44-19H44M-44-9H44", TIMBER, 1.6, 0.6) + at(0, -96, awning(86, colour, 24)))


@prop(74, 100)
def tent(colour=CORAL):
    d = "M-74 0L-62-46Q-24-62 0-96Q24-62 62-46L74 0Q0 16-74 0Z"
    stripes = "".join(path(f"M0-96Q{x * 0.3}-60 {x * 0.85}-44L{x} 14h17L{(x + 17) * 0.85}-44Q{(x + 17) * 0.3}-60 0-96Z",
                           colour)
                      for x in (-76, -42, -8, 26, 60))
    return (shadow(72) + path(d, PARCHMENT) + clipped(stripes, d) + path(d, "url(#round-shade)")
            + line("M-62-46Q0-30 62-46", BRASS, 6, dash="1 9") + path("M-26 7Q-8-12-6-38Q0-10 16 8Z", INK, 0.8)
            + at(0, -94, flag(LAGOON, 24), 0.8))


@prop(40, 74)
def parasol(colour=CORAL):
    return shadow(34) + line("M0 0L4-58", TIMBER, 3.5) + at(4, -52, path("M-42 0Q0-44 42 0Q0 10-42 0Z", WHITE)
        + path("M-42 0Q-22-21 0-22Q-20-12-24 4ZM-9 5L0-22L9 5ZM42 0Q22-21 0-22Q20-12 24 4Z", colour), turn=6)


@prop(20, 44)
def beehive():
    return (shadow(20) + line("M-13 0v-8M13 0v-8M-19-9H19", TIMBER, 5)
            + path("M-18-11Q-20-44 0-46Q20-44 18-11Z", soft(STRAW))
            + line("M-17-19H17M-16-28H16M-12-37H12", shade(STRAW), 2, 0.7) + at(0, -11, arch(9, 9, INK)))


@prop(40, 44)
def log_pile():
    ends = ((-24, -10), (-3, -9), (18, -8), (-14, -27), (7, -26), (-4, -44))
    return (shadow(42) + "".join(line(f"M{x} {y}l26-8", TIMBER, 20) for x, y in ends)
            + "".join(circle(x, y, 10, "#EBC58E") + ring(x, y, 5, PLANK, 1.8) for x, y in ends))


@prop(46, 54)
def cart(load=RED):
    heap = "".join(circle(x, y, 8, soft(load))
                   for x, y in ((-10, -52), (5, -53), (-22, -44), (-7, -43), (8, -43), (22, -44)))
    return (shadow(42) + heap + line("M-30-24L-62-12M-24-20V0", TIMBER, 4) + path("M-34-42H36L31-17H-30Z", soft(PLANK))
            + line("M-32-30H33", TIMBER, 1.8) + at(8, -15, wheel(17, TIMBER, 6, False)))


@prop(18, 40)
def pot(colour="#C8744C", bloom=None):
    plant = path(puff(0, -38, 15, 10, 7), MOSS) + line("M-8-40h0M2-45h0M9-37h0", bloom, 7) if bloom else ""
    return (shadow(15) + plant + path("M-8 0Q-22-18-8-28L-11-33H11L8-28Q22-18 8 0Z", soft(colour))
            + line("M-13-17H13", tint(colour, 0.6), 3))


@prop(20, 26)
def pumpkin():
    return (shadow(20) + ellipse(0, -12, 19, 13, "#D8702C") + ellipse(-2, -12, 11, 13, "#F0923C")
            + line("M0-24l3-6", MOSS, 4))


@prop(26, 48)
def campfire():
    return glow(0, -16, 64, "#FFB060", 0.7) + line("M-18 2L16-6M-16-6L18 2", TIMBER, 7) + at(0, -4, flame(0.8))


def flame(size=1):
    d = "M0 0C-24-2-20-26-10-34Q-8-26-4-26Q-8-44 4-56Q6-40 15-30C24-16 18 0 0 0Z"
    return at(0, 0, path(d, exact("#F87438")) + at(0, 0, path(d, exact("#FFD468")), 0.6), size)


@prop(54, 62)
def drying_rack(catch="#B8C8D4"):
    fish = "".join(path(f"M{x}-52l-4-4h8ZM{x}-53q-9 16 0 30q9-14 0-30Z", catch) for x in (-26, -9, 8, 25))
    return shadow(46) + line("M-52 0L-42-62L-34 0M34 0L42-62L52 0M-48-55H48", TIMBER, 4) + fish


@prop(30, 30)
def heap(colour=WHITE):
    return (shadow(28) + path("M-30 0Q-10-32 0-34Q10-32 30 0Q0 9-30 0Z", colour)
            + path("M0-34Q10-32 30 0Q18 4 6 4Q8-16 0-34Z", shade(colour, 0.16)))


@prop(20, 64)
def stone_lantern():
    return (shadow(18) + rect(-13, -6, 26, 7, STONE, 2) + rect(-5, -28, 10, 24, shade(STONE, 0.15))
            + rect(-12, -48, 24, 21, STONE, 2) + rect(-6, -44, 12, 12, LAMP)
            + plump("M-20-48Q-6-54 0-64Q6-54 20-48Z", shade(STONE, 0.25), 4))


@prop(20, 44)
def crystals(colour="#FF9448"):
    one = path("M-7 0L-9-28L0-42L9-28L7 0Z", exact(colour)) + path("M-7 0L-9-28L0-42V0Z", exact(tint(colour, 0.5)))
    return glow(0, -16, 48, colour, 0.5) + at(-8, 0, one, 0.7, turn=-28) + at(9, 0, one, 0.6, turn=30) + one


@prop(18, 18)
def shell(colour="#F8D4C0"):
    return (path(puff(0, -11, 15, 11, 9), colour)
            + line("M0 0L-11-14M0 0L-4-20M0 0L4-20M0 0L11-14", shade(colour, 0.2), 1.6)
            + rect(-6, -2, 12, 5, shade(colour, 0.12), 2))


def kite(colour=CORAL, string=(-60, 190)):
    """A kite at the origin, held from the point `string`."""
    return (line(f"M0 0Q{string[0] * 0.2} {string[1] * 0.7} {string[0]} {string[1]}", PARCHMENT, 1.6)
            + at(0, 0, line("M0 36q16 14 2 28t8 28", colour, 3) + line("M3 50l8-3M-4 72l9 3", BRASS, 6)
                 + path("M0-30L24-6L0 38L-24-6Z", colour) + path("M0-30L24-6H0ZM0 38L-24-6H0Z", WHITE), turn=20))


@prop(70, 190)
def balloon(colour=CORAL, stripe=PARCHMENT):
    """The origin is under the basket."""
    d = "M-16-48C-40-76-68-96-68-132C-68-210 68-210 68-132C68-96 40-76 16-48Z"
    return (line("M-12-18L-16-50M12-18L16-50", TIMBER, 2) + path(d, colour)
            + path("M-10-48C-52-110-58-180 0-190C58-180 52-110 10-48Z", stripe)
            + path("M-4-48C-20-110-24-180 0-190C24-180 20-110 4-48Z", colour) + path(d, "url(#round-shade)")
            + line("M-17-49H17", BRASS, 6) + at(0, -28, flame(0.3)) + rect(-15, -20, 30, 21, soft(PLANK), 4)
            + line("M-16-20H16", TIMBER, 4))


def waterfall(w, h, colour="#A8E4E0"):
    """Water that drops from the origin."""
    streaks = "".join(f"M{x:.0f} {6 + i * 13 % 24}V{h}"
                      for i, x in enumerate(spread(6 - w / 2, w / 2 - 6, round(w / 11))))
    return (rect(-w / 2, 0, w, h, colour, 8) + line(streaks, WHITE, 3.5, 0.8, "26 12 10 14")
            + ellipse(0, h + 6, w, 14, FOAM, 0.4) + path(puff(0, h, w * 0.66, 9, 10), "#F8FCF8"))


def spyglass(size=1):
    """A brass telescope on a tripod, aimed up to the left."""
    tube = (rect(-40, -8, 40, 16, soft(BRASS), 2) + rect(0, -6, 28, 12, shade(BRASS, 0.2), 2)
            + rect(-44, -10, 8, 20, RED, 2))
    return at(0, 0, line("M-16 0L0-44L16 0M0-44L3 4", TIMBER, 4) + at(0, -48, tube, turn=22), size)
