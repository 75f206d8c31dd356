"""How the road crosses water."""

from .colour import FOAM, TIMBER, exact, mix, relight, shade, tint
from .curves import moved
from .svg import at, ellipse, gradient, line, path, rect, trace


def boardwalk(span, colour):
    d = trace(span, False)
    posts = span[::5] + span[-1:]
    piles = "".join(ellipse(x, y + 66, 13, 5, FOAM, 0.6) + line(f"M{x:.0f} {y + 20:.0f}v44", "#6E4632", 10)
                    for x, y in posts)

    def rail(dy):
        return (line("".join(f"M{x:.0f} {y + dy:.0f}v-22" for x, y in posts), shade(colour, 0.4), 7)
                + line(trace(moved(span, 0, dy - 20), False), tint(colour, 0.2), 5))

    return (piles + at(0, 9, line(d, shade(colour, 0.5), 66, butt=True)) + line(d, colour, 66, butt=True)
            + line(d, TIMBER, 66, 0.5, "2.5 13", True) + rail(-30) + rail(34))


def strait_bridge(here, there):
    """Two chapters each draw half of it, so its light is midway between their climates."""
    light = mix(here.light or "#FFFFFF", there.light or "#FFFFFF", 0.5)

    def lit(colour):
        return exact(relight(colour, light))

    stone, top = "#C8B8A4", "#E8D8B8"
    arches = "".join(f"H{x + 52}V86a52 46 0 0 0-104 0V116" for x in (140, 0, -140))
    face = f"M-232 24H232V116{arches}H-232Z"
    feet = "".join(ellipse(x, 117, 34, 10, lit(FOAM), 0.85) for x in (-212, -70, 70, 212))
    voussoirs = "".join(f"M{x - 57} 88a57 52 0 0 1 114 0" for x in (-140, 0, 140))
    blocks = "".join(f"M{x} {y}h14" for x, y in ((-80, 52), (-72, 96), (62, 56), (66, 100), (-218, 70), (204, 62)))

    def parapet(y):
        piers = "".join(rect(x - 10, y - 22, 20, 30, lit(stone), 4)
                        + rect(x - 12, y - 26, 24, 9, lit(tint(top, 0.4)), 4)
                        for x in (-226, -70, 70, 226))
        return (rect(-232, y - 10, 464, 18, lit(shade(stone, 0.12)), 4)
                + rect(-232, y - 14, 464, 8, lit(tint(top, 0.3)), 4) + piers)

    return (rect(-232, 60, 464, 74, lit("#0E2C54"), 20, 0.22) + feet
            + path(face, gradient(lit(stone), lit(shade(stone, 0.3))))
            + line(voussoirs, lit(top), 10, dash="13 4", butt=True) + line(blocks, lit(top), 7, 0.5)
            + rect(-232, -30, 464, 58, lit(top)) + line("M-216 0H216", lit("#CFA66C"), 9, dash="0 24") + parapet(-30)
            + parapet(28))
