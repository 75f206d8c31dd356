"""Shapes as SVG text, and a sheet that lays them out as sprites centred on the origin.

A paint is a colour ("#E8664F") or the id of a gradient or pattern ("gold"). Every shape takes these options:
`at` (x, y), `turn` (degrees), `scale` (one factor or two), `fx` (a filter's id), `clip` (a clip path's id),
`edge` (paint, width), and any other SVG attribute with "_" for "-".
"""

import math

from scenery.colour import BRASS, CORAL, DEEP_SEA, FOAM, INK, LAGOON, MOSS, PARCHMENT, PLUM, RED, SAND, TIMBER

WHITE = "#fff"  # Pure white, unlike the scenery's warm one: the interface's glyphs are tinted from it.
PALE_GOLD = "#FFE792"
DARK_GOLD = "#A86A22"


def _paint(name):
    return name if name.startswith("#") or name == "none" else f"url(#{name})"


def _element(tag, body="", *, fill=None, at=None, turn=0, scale=1, fx=None, clip=None, edge=None, **attributes):
    moves = []
    if at:
        moves.append(f"translate({at[0]:g} {at[1]:g})")
    if turn:
        moves.append(f"rotate({turn:g})")
    if scale != 1:
        moves.append(f"scale({scale[0]:g} {scale[1]:g})" if isinstance(scale, tuple) else f"scale({scale:g})")
    if moves:
        attributes["transform"] = " ".join(moves)
    if fill:
        attributes["fill"] = _paint(fill)
    if edge:
        attributes.update(stroke=_paint(edge[0]), stroke_width=edge[1])
    if fx:
        attributes["filter"] = _paint(fx)
    if clip:
        attributes["clip_path"] = _paint(clip)
    text = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{text}>{body}</{tag}>" if body else f"<{tag}{text}/>"


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts)


def group(*parts, **options):
    """Parts may be shapes or any nesting of sequences of shapes."""
    return _element("g", _join(parts), **options)


def mirrored(*parts):
    """The parts and their reflection in the vertical axis."""
    half = _join(parts)
    return half + group(half, scale=(-1, 1))


def around(count, *parts, start=0):
    """The parts repeated evenly around the origin."""
    shape = _join(parts)
    return _join(group(shape, turn=start + 360 * i / count) for i in range(count))


def path(outline, fill, **options):
    return _element("path", d=outline, fill=fill, **options)


def line(outline, paint, width, dash=None, **options):
    if dash:
        options["stroke_dasharray"] = dash
    return path(outline, "none", edge=(paint, width), **options)


def circle(x, y, radius, fill, **options):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **options)


def ring(x, y, radius, paint, width, dash=None, **options):
    if dash:
        options["stroke_dasharray"] = dash
    return circle(x, y, radius, "none", edge=(paint, width), **options)


def ellipse(x, y, radius_x, radius_y, fill, **options):
    return _element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **options)


def box(x, y, width, height, radius, fill, **options):
    """A rounded rectangle centred on (x, y)."""
    return _element("rect", x=x - width / 2, y=y - height / 2, width=width, height=height, rx=radius, fill=fill,
                    **options)


def use(symbol, x=0, y=0, scale=1, fill=None, **options):
    return _element("use", href=f"#{symbol}", at=(x, y) if x or y else None, scale=scale, fill=fill, **options)


def shine(outline, width=4, opacity=0.6):
    """A stroke of reflected light."""
    return line(outline, WHITE, width, opacity=opacity)


def sparkles(fill, *places):
    """One sparkle for each (x, y, scale)."""
    return _join(use("sparkle", x, y, scale, fill) for x, y, scale in places)


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def polygon(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points) + "Z"


def cog(radius, teeth, depth):
    """The outline of a toothed wheel."""
    step = 360 / teeth
    profile = ((-0.3, radius - depth), (-0.17, radius), (0.17, radius), (0.3, radius - depth))
    return polygon(polar(reach, (tooth + part) * step) for tooth in range(teeth) for part, reach in profile)


def gradient(name, *stops, radial=False, **attributes):
    """Evenly spaced stops, each a colour or (colour, opacity); a linear one runs downwards unless told otherwise."""
    stops = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    body = _join(_element("stop", offset=f"{i / (len(stops) - 1):g}", stop_color=colour, stop_opacity=opacity)
                 for i, (colour, opacity) in enumerate(stops))
    if radial:
        return _element("radialGradient", body, id=name, **attributes)
    return _element("linearGradient", body, id=name, **{"x2": 0, "y2": 1, **attributes})


def clip_path(name, *parts):
    return _element("clipPath", _join(parts), id=name)


def pattern(name, width, height, *parts):
    return _element("pattern", _join(parts), id=name, width=width, height=height, patternUnits="userSpaceOnUse")


class Sheet:
    """Collects sprites and prints the sheet. `kits` are files of _kit to include, besides paints and treasure."""

    def __init__(self, *kits, density=1.25):
        self._density = density
        self._defs = [f'<xi:include href="../_kit/{kit}.svg"/>' for kit in (*kits, "paints", "treasure")]
        self._sprites = []

    def define(self, *parts):
        self._defs.append(_join(parts))

    def sprite(self, name, width, height, *parts, centre=(0, 0), zoom=1, border=None, pivot=None, density=None):
        """The drawing is cut around its point `centre` and enlarged by `zoom`. `border` is one width or four."""
        if isinstance(border, (int, float)):
            border = (border,) * 4
        extras = {"data_border": border, "data_pivot": pivot, "data_density": density and (density,)}
        extras = {key: " ".join(f"{value:g}" for value in values) for key, values in extras.items() if values}
        across, down = width / zoom, height / zoom
        view = f"{centre[0] - across / 2:g} {centre[1] - down / 2:g} {across:g} {down:g}"
        drawing = group(parts, stroke_linecap="round", stroke_linejoin="round")
        self._sprites.append(_element("svg", drawing, id=name, width=width, height=height, viewBox=view, **extras))

    def print(self):
        print('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude"'
              f' data-density="{self._density}">')
        print("<defs>", *self._defs, "</defs>", *self._sprites, "</svg>", sep="\n")
