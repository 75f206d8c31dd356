"""The palette, and ways to derive tones from it. Colours are "#RRGGBB"."""

import re

INK = "#23324A"
DEEP_SEA = "#1F5F78"
LAGOON = "#3FA7A3"
FOAM = "#E6F4EF"
PARCHMENT = "#FBF1DC"
SAND = "#EBCB95"
BRASS = "#E0A437"
CORAL = "#E8664F"
RED = "#CF3339"
MOSS = "#5E9B4C"
PLUM = "#6B4A7A"
TIMBER = "#8A5A3C"
PLANK = "#CF9D64"
SLATE = "#5A6688"
STONE = "#B9B2AC"
STRAW = "#E3BC66"
SNOW = "#F4F8FC"
WHITE = "#FFFAEC"
LAMP = "#FFDF86"

# What shines by itself in the hand-drawn props, and so stays bright at night.
_SHINING = {LAMP, "#FFD769", "#FFFDF0", "#FFF3B8", "#FFE9A0"}


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def is_green(colour):
    red, green, _ = _channels(colour)
    return green > red


def mix(a, b, amount):
    return "#" + "".join(f"{round(p + (q - p) * amount):02X}" for p, q in zip(_channels(a), _channels(b)))


def shade(colour, amount=0.25):
    """The colour in shadow, which is violet rather than black."""
    return mix(colour, "#2E2A52", amount)


def tint(colour, amount=0.25):
    """The colour in sunlight."""
    return mix(colour, "#FFF8DC", amount)


def exact(colour):
    """The colour in a notation that `relight` passes over: for skies, seas and flames."""
    return "rgb({},{},{})".format(*_channels(colour))


def relight(svg, light):
    """The drawing as it looks under a coloured light."""

    def relit(match):
        if match.group(0) in _SHINING:
            return match.group(0)
        return "#" + "".join(f"{p * q // 255:02X}" for p, q in zip(_channels(match.group(0)), _channels(light)))

    return re.sub(r"#[0-9A-F]{6}\b", relit, svg)
