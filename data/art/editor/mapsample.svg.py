"""The map builder's sample scene: a coast two columns long, cut into six tiles of 2048 x 512, and a cloud atlas of
four pictures stacked from the top."""

import math
import random

WIDTH, HEIGHT = 4096, 1536  # The whole field, in design units; SVG y runs down.
TILE_WIDTH, TILE_HEIGHT = 2048, 512
rng = random.Random(7)


def wave(y, amplitude, period, phase, step=64):
    """A wavy edge across the whole field, as path commands from the left to the right."""
    points = [(x, y + amplitude * math.sin(x / period + phase) + amplitude * 0.4 * math.sin(x / (period * 0.37)))
              for x in range(0, WIDTH + step, step)]
    return "L".join(f"{x:.0f} {y:.0f}" for x, y in points)


def band(top, amplitude, period, phase, fill):
    return f'<path d="M0 {HEIGHT}L{wave(top, amplitude, period, phase)}L{WIDTH} {HEIGHT}Z" fill="{fill}"/>'


def tree(x, y, scale):
    crown = rng.choice(["#5E9B4C", "#6FAE57", "#4E8A40"])
    return (f'<g transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})">'
            f'<ellipse cx="6" cy="4" rx="46" ry="14" fill="#23324A" opacity="0.18"/>'
            f'<rect x="-6" y="-40" width="12" height="44" rx="5" fill="#8A5A3C"/>'
            f'<circle cx="0" cy="-70" r="44" fill="{crown}"/>'
            f'<circle cx="-14" cy="-84" r="24" fill="#A5C75A" opacity="0.55"/></g>')


def house(x, y, roof):
    return (f'<g transform="translate({x:.0f} {y:.0f})">'
            f'<ellipse cx="10" cy="6" rx="80" ry="16" fill="#23324A" opacity="0.18"/>'
            f'<rect x="-60" y="-80" width="120" height="84" rx="6" fill="#FBF1DC"/>'
            f'<path d="M-76 -76L0 -140L76 -76Z" fill="{roof}"/>'
            f'<rect x="-14" y="-44" width="28" height="48" rx="12" fill="#8A5A3C"/>'
            f'<rect x="26" y="-64" width="22" height="22" rx="4" fill="#3FA7A3"/></g>')


def boat(x, y):
    return (f'<g transform="translate({x:.0f} {y:.0f})">'
            f'<path d="M-60 0L60 0L40 26L-40 26Z" fill="#E8664F"/>'
            f'<path d="M-4 -6L-4 -110L50 -12Z" fill="#FBF1DC"/><rect x="-8" y="-112" width="6" height="112" fill="#8A5A3C"/></g>')


def field():
    shapes = [
        '<linearGradient id="ms-sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#9FD3E0"/><stop offset="1" stop-color="#E6F4EF"/></linearGradient>',
        '<linearGradient id="ms-sea" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#3FA7A3"/><stop offset="1" stop-color="#1F5F78"/></linearGradient>',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#ms-sky)"/>',
        band(300, 60, 260, 0.5, "#B8D8D0"),  # Far hills, pale and blue.
        band(380, 50, 170, 2.0, "#9CC3A4"),
        band(470, 40, 210, 1.0, "#7DB85A"),  # The meadows.
        band(560, 30, 300, 3.0, "#6FAE57"),
        band(1000, 36, 240, 0.2, "#EBCB95"),  # The beach.
        band(1060, 30, 190, 1.7, "url(#ms-sea)"),
        band(1070, 30, 190, 1.7, "#3FA7A3"),
        band(1110, 24, 150, 2.4, "url(#ms-sea)"),
    ]
    # A sandy path winding along the meadows.
    path = "M0 800" + "".join(f"Q{x + 256:.0f} {800 + 140 * math.sin(x / 500):.0f} {x + 512:.0f} {800 + 60 * math.cos(x / 300):.0f}"
                              for x in range(0, WIDTH, 512))
    shapes.append(f'<path d="{path}" fill="none" stroke="#EBCB95" stroke-width="46" stroke-linecap="round"/>')
    shapes.append(f'<path d="{path}" fill="none" stroke="#FBF1DC" stroke-width="18" stroke-dasharray="30 50" opacity="0.6"/>')
    for _ in range(110):
        x = rng.uniform(0, WIDTH)
        y = rng.uniform(560, 980)
        if abs(y - (800 + 100 * math.sin(x / 500))) > 90:
            shapes.append(tree(x, y, rng.uniform(0.7, 1.2)))
    for x, y, roof in ((620, 700, "#E8664F"), (1500, 940, "#6B4A7A"), (2500, 700, "#1F5F78"), (3300, 950, "#E8664F"),
                       (3900, 690, "#6B4A7A")):
        shapes.append(house(x, y, roof))
    for x in range(160, WIDTH, 420):
        y = rng.uniform(1220, 1460)
        shapes.append(f'<path d="M{x - 40:.0f} {y:.0f}q20 -14 40 0t40 0" fill="none" stroke="#E6F4EF" stroke-width="6" '
                     f'stroke-linecap="round" opacity="0.7"/>')
    for x, y in ((900, 1300), (2300, 1400), (3500, 1260)):
        shapes.append(boat(x, y))
    return f'<g id="ms-field">{"".join(shapes)}</g>'


def cloud(width, height):
    """Puffs under a dome filling a box of that size about the origin, round at both ends."""
    count = max(3, round(width / 90))
    end = height * 0.3
    puffs = []
    for i in range(count):
        share = i / (count - 1)
        r = end + height * 0.2 * math.sin(math.pi * share)
        x = -width / 2 + end + (width - 2 * end) * share
        puffs.append(f'<circle cx="{x:.1f}" cy="{height / 2 - r:.1f}" r="{r:.1f}"/>')
    base = f'<rect x="{-width / 2 + end * 0.4:.1f}" y="{height / 2 - end * 1.2:.1f}" width="{width - end * 0.8:.1f}" ' \
           f'height="{end * 1.2:.1f}" rx="{end * 0.6:.1f}"/>'
    body = "".join(puffs) + base
    return (f'<g fill="#CFE0E8">{body}</g>'
            f'<g fill="#FFFFFF" transform="translate(-4 -7) scale(0.97)">{body}</g>')


print('<svg xmlns="http://www.w3.org/2000/svg" data-density="0.5">')
print(f"<defs>{field()}</defs>")
for column in range(2):
    for row_from_top in range(3):
        index = 3 * column + row_from_top
        print(f'<svg id="MapSample_{index}" width="{TILE_WIDTH}" height="{TILE_HEIGHT}" '
              f'viewBox="{column * TILE_WIDTH} {row_from_top * TILE_HEIGHT} {TILE_WIDTH} {TILE_HEIGHT}">'
              '<use href="#ms-field"/></svg>')

# The atlas: four 512 x 256 quarters from the top, each cloud centred in its own.
SIZES = ((342, 169), (285, 159), (351, 185), (512, 233))
clouds = "".join(f'<g transform="translate(256 {128 + 256 * i})">{cloud(w, h)}</g>' for i, (w, h) in enumerate(SIZES))
print(f'<svg id="MapSampleClouds" width="512" height="1024" viewBox="0 0 512 1024" data-density="1">{clouds}</svg>')
print("</svg>")
