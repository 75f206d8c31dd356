"""Whatever floats. The origin is on the waterline."""

from .architecture import flag
from .colour import BRASS, CORAL, DEEP_SEA, FOAM, INK, LAMP, PARCHMENT, PLANK, RED, SNOW, TIMBER, WHITE, shade
from .curves import spread
from .props import lantern
from .svg import at, circle, clipped, drawn, ellipse, line, path, prop, rect, soft

BUOY = drawn("buoy", radius=30, height=56)
WRECK = drawn("wreck", radius=90, height=100)


def sailboat(colour=CORAL):
    return drawn("sailboat", colour, 80, 160)


def rowboat(colour=BRASS):
    return drawn("rowboat", colour, 76, 44)


@prop(84, 110)
def steamer(colour=DEEP_SEA):
    return (rect(-40, -58, 66, 44, soft(WHITE), 4) + rect(-45, -64, 76, 9, CORAL, 4) + rect(-6, -96, 18, 33, BRASS)
            + rect(-6, -98, 18, 9, INK) + line("M-26-42h0M-7-42h0M12-42h0", DEEP_SEA, 10) + at(6, -110, drawn("smoke"))
            + drawn("hull", colour))


@prop(130, 230)
def tall_ship(colour=TIMBER, sail=WHITE):
    result = (line("M-112-50L-52-190L30-226L150-62", PARCHMENT, 1.6)
              + path("M36-200Q100-140 140-66Q100-72 76-60Z", shade(sail, 0.1)))
    for x, h in ((-52, 186), (30, 222)):
        result += at(x, -20, flag(RED, h))
        for y, w in ((h * 0.95, 28), (h * 0.63, 40)):
            belly, drop = h * 0.14, h * 0.3
            result += path(f"M{x - w} {-y}h{2 * w}q16 {belly} 6 {drop}q{-w} -12 {-2 * w} 0q10 {-belly} -6 {-drop}Z",
                           soft(sail))
    return (result + line("M100-42L152-62", TIMBER, 5) + rect(-106, -62, 46, 34, shade(colour, 0.1), 4)
            + at(0, 0, drawn("hull", colour), 1.6, squash=0.9)
            + line("M-56-14h0M-20-11h0M16-12h0M52-16h0M-92-50h0M-74-50h0", LAMP, 8))


@prop(90, 170)
def junk(sail=RED):
    def batten_sail(h):
        d = f"M-22-34L-26 {-h * 0.8}L24 {-h}Q62 {-h * 0.6} 54-38Z"
        ribs = "".join(f"M-26 {-34 - y * 0.7:.0f}L64 {-38 - y:.0f}" for y in spread(0, h - 40, 5))
        return line(f"M0-14V{-h - 6}", TIMBER, 5) + path(d, soft(sail)) + clipped(line(ribs, shade(sail, 0.45), 3), d)

    return (at(-46, 0, batten_sail(150), 0.66) + at(8, 0, batten_sail(166)) + at(0, 0, drawn("hull", "#7A4638"), 1.15)
            + at(-78, -56, lantern(BRASS), 0.8) + at(84, -62, lantern(CORAL), 0.8))


@prop(96, 150)
def longship():
    d = "M-46-136H46Q62-90 50-48Q0-58-42-48Q-32-90-46-136Z"
    stripes = clipped(line("M-30-140q14 50 4 100M4-140q14 50 4 100M38-140q14 50 4 100", RED, 17), d)
    shields = "".join(circle(x, -17, 9, (BRASS, RED)[i % 2]) + circle(x, -17, 3, INK)
                      for i, x in enumerate(spread(-44, 46, 5)))
    return (line("M0-14V-150", TIMBER, 5) + path(d, WHITE) + stripes + drawn("hull", TIMBER)
            + line("M-60-16Q-84-40-74-60q10-6 10 6M64-22Q86-44 80-72l14 2", TIMBER, 9) + shields)


@prop(84, 140)
def outrigger(sail=BRASS):
    return (path("M-20-16L-44-140Q0-108 62-112Q30-50-20-16Z", soft(sail))
            + path("M-30-66Q4-60 34-70L22-55Q0-48-27-50Z", CORAL) + line("M-44-142L-20-14L64-114", TIMBER, 4)
            + at(0, 0, drawn("hull", TIMBER), 1, squash=0.65) + line("M-26-12l-12 34M26-12l-12 34", PLANK, 4)
            + ellipse(-10, 27, 56, 5, FOAM, 0.7) + line("M-56 22H34", TIMBER, 8))


@prop(96, 56)
def barge(colour=DEEP_SEA, cargo=(CORAL, BRASS, "#F0A0B8")):
    heaps = "".join(ellipse(x, -22, 17, 15, soft(cargo[i % len(cargo)])) for i, x in enumerate(spread(-14, 66, 4)))
    return (heaps + rect(-74, -46, 42, 34, PARCHMENT, 3) + rect(-78, -52, 50, 8, RED, 4)
            + line("M-62-33h0M-45-33h0", DEEP_SEA, 8) + at(0, 0, drawn("hull", colour), 1.35, squash=0.55))


@prop(70, 100)
def iceberg():
    return (ellipse(4, 8, 84, 24, "#9CDCE8", 0.35) + ellipse(2, 2, 74, 13, FOAM, 0.8)
            + path("M-62 2L-48-44L-28-52L-8-100L22-70L34-36L52-40L66 2Q0 14-62 2Z", "#94C4E4")
            + path("M-62 2L-48-44L-28-52L-8-100L2-48L-10-24L4 8Z", SNOW) + path("M34-36L52-40L44 5L24 7Z", "#C8E4F4"))


@prop(44, 14)
def floe():
    top = "M-44-6L-22-17L24-16L46-5L20 5L-26 4Z"
    return (ellipse(0, 7, 56, 13, "#9CDCE8", 0.3) + at(0, 8, path(top, "#94C4E4")) + rect(-44, -6, 90, 8, "#94C4E4")
            + path(top, SNOW))
