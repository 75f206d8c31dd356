"""The coast's wildlife. All face left."""

from .colour import BRASS, CORAL, FOAM, INK, LAGOON, PARCHMENT, RED, WHITE, shade, tint
from .svg import at, circle, drawn, ellipse, line, path, prop, rect, shadow, soft

SHEEP = drawn("sheep", radius=28, height=36)
GULL = drawn("gull")
DOVE = drawn("dove")


def _wake(r):
    return ellipse(0, 1, r, r * 0.22, FOAM, 0.65)


@prop(24, 84)
def wader(colour="#B8C4D4", legs="#8A6A4C"):
    """A heron or, in pink, a flamingo."""
    return (ellipse(2, 0, 16, 4, INK, 0.15) + line("M0 0V-32M6-32L13-20L3-15", legs, 2.5)
            + path("M-14-44Q4-58 28-30Q-8-24-14-44Z", colour) + path("M-2-46Q14-48 28-30Q2-30-2-46Z", shade(colour))
            + line("M-9-42C-24-54-2-64-12-76", tint(colour, 0.5), 6.5) + path("M-14-80L-34-74L-14-73Z", BRASS)
            + circle(-13, -77, 1.4, INK))


@prop(15, 40)
def puffin():
    return (shadow(13) + line("M-7 0h4M3 0h4", CORAL, 4) + ellipse(1, -16, 12, 15, INK) + ellipse(-3, -14, 8, 12, WHITE)
            + circle(-2, -33, 9, INK) + circle(-4, -32, 6.2, WHITE) + path("M-9-38Q-19-34-19-30L-9-27Z", CORAL)
            + circle(-4, -33, 1.5, INK))


@prop(14, 26)
def perched_dove():
    body = path("M-13-23Q-12-31-5-29Q-1-27 0-21Q8-15 23-8L21-3L8-7Q-14-1-13-23Z", "#FFFFFC")
    wing = path("M-5-18Q4-20 17-8Q-2-6-5-18Z", "#C9D7E8")
    return (line("M-3-7V0h-3M2-7V0h-3", CORAL, 1.4) + body + wing + path("M-12-26l-4 2.5l3.5 1Z", CORAL)
            + circle(-8.5, -25, 1.1, INK))


@prop(26, 40)
def swan(colour=WHITE):
    return (_wake(30) + path("M-18-8Q0-24 24-20Q24 4-8 2Q-18 0-18-8Z", colour)
            + path("M-4-10Q8-20 22-19Q16-2-4-10Z", shade(colour, 0.14)) + line("M-13-6C-22-16-6-30-16-35", colour, 6)
            + path("M-18-38l-9 6l9 0Z", CORAL))


def _grazer(colour, leg):
    return (shadow(34) + line(f"M-16 0V{-leg - 6}M18 0V{-leg - 6}", colour, 6)
            + line(f"M-9-1V{-leg - 6}M25-1V{-leg - 6}", shade(colour), 6)
            + rect(-24, -leg - 26, 54, 29, soft(colour), 13))


@prop(36, 52)
def cow(colour=WHITE, patches="#4E4458"):
    return (_grazer(colour, 14) + ellipse(12, -31, 11, 8, patches) + ellipse(-8, -21, 7, 6, patches)
            + line("M-38-46l-4-7M-22-46l4-7", PARCHMENT, 3.5) + ellipse(-30, -36, 11, 13, patches)
            + ellipse(-32, -27, 9, 6, "#F0B8A8") + line("M-35-38h0M-27-38h0", WHITE, 2.6))


@prop(34, 90)
def deer(colour="#B87848"):
    return (_grazer(colour, 22) + line("M-17-38L-26-60", colour, 12)
            + path("M-20-68Q-32-72-44-58Q-34-52-22-56Z", colour)
            + line("M-26-68L-32-88M-29-78l-10-5M-22-68L-14-88M-18-78l10-3", PARCHMENT, 3) + circle(-31, -63, 1.6, INK)
            + line("M0-40h0M10-37h0M18-41h0M30-42l2-3", PARCHMENT, 4))


@prop(44, 90)
def camel(colour="#C8945C"):
    return (_grazer(colour, 30) + ellipse(4, -56, 18, 16, colour) + line("M-20-42Q-42-42-40-74", colour, 11)
            + ellipse(-46, -77, 12, 7, colour) + path("M-11-64Q4-80 19-64V-40H-11Z", RED) + line("M-11-43H19", BRASS, 4)
            + line("M-11-54H19", LAGOON, 4) + circle(-45, -79, 1.5, INK))


@prop(34, 34)
def seal(colour="#8C98AC"):
    return (shadow(30) + path("M-22 0Q-34-30-18-34Q-6-36-2-20Q16-16 28-6L40-16L38 2Z", soft(colour))
            + line("M-8-4l8 6", shade(colour), 6) + circle(-21, -26, 1.8, INK) + circle(-28, -22, 2.2, INK))


@prop(100, 90)
def whale(colour="#48648C"):
    return (_wake(108)
            + path("M-84 2C-84-56 0-58 40-10Q62-6 68-34Q52-40 50-56Q68-56 76-44Q86-56 102-52Q98-38 84-34Q86 0 56 4Z",
                   soft(colour))
            + path("M-84 2Q-84-8-81-15Q-56-4-30 3Z", tint(colour, 0.6)) + circle(-50, -18, 3.5, INK)
            + line("M-40-48Q-42-78-60-76M-38-48V-88M-36-48Q-32-78-16-76", FOAM, 5, 0.85))


@prop(32, 16)
def turtle(colour="#5C9458"):
    skin = tint(colour, 0.4)
    return (line("M-12-4l-9 11M14-4l9 8M-12-14l-6-8", skin, 7) + ellipse(-27, -10, 9, 6, skin)
            + circle(-30, -11, 1.4, INK) + ellipse(0, -10, 21, 13, soft(colour))
            + line("M-8-15H7l5 6l-5 6H-8l-5-6Z", shade(colour, 0.35), 2))


@prop(16, 16)
def crab():
    return (line("M-8-4l-8 5M8-4l8 5M-6-8l-9-8M6-8l9-8", CORAL, 3) + ellipse(0, -7, 11, 7, soft(CORAL))
            + line("M-16-18h0M16-18h0", CORAL, 8) + line("M-3-14h0M3-14h0", INK, 3))


@prop(70, 20)
def shoal(colour=INK, opacity=0.2):
    fish = path("M-16 0Q-2-10 10-1L18-7V7L10 1Q-2 10-16 0Z", colour, opacity)
    return "".join(at(x, y, fish, size)
                   for x, y, size in ((-46, 0, 1), (-8, -16, 0.8), (0, 12, 0.9), (38, -4, 0.8), (50, 20, 0.6)))


def flock(count=3):
    return "".join(at(i * 62, (i * 37) % 50 - i * 8, GULL, 0.8 - i % 3 * 0.16) for i in range(count))
