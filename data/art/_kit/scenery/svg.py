"""Shapes, gradients, reusable props and the sheet that holds them."""

import functools
import re
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

from .colour import exact, shade, tint


def _read_drawings():
    text = re.sub(r' xmlns="[^"]*"', "", Path(__file__).with_name("drawings.svg").read_text())
    return {e.get("id"): ElementTree.tostring(e, "unicode") for e in ElementTree.fromstring(text).find("defs")}


_definitions = _read_drawings()


def define(tag, attributes, body):
    """Adds a shared definition and returns its id, which depends on nothing but its content."""
    name = f"{tag[0]}{zlib.crc32((attributes + body).encode()):08x}"
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return name


def _opacity(opacity, attribute):
    return "" if opacity == 1 else f' {attribute}="{opacity:.3g}"'


def path(d, fill, opacity=1):
    return f'<path d="{d}" fill="{fill}"{_opacity(opacity, "fill-opacity")}/>'


def line(d, colour, width, opacity=1, dash=None, butt=False):
    style = (f' stroke-dasharray="{dash}"' if dash else "") + (' stroke-linecap="butt"' if butt else "")
    style += _opacity(opacity, "stroke-opacity")
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:.3g}"{style}/>'


def plump(d, fill, width=6):
    """A filled shape with its corners rounded outwards."""
    return f'<path d="{d}" fill="{fill}" stroke="{fill}" stroke-width="{width}"/>'


def ellipse(x, y, rx, ry, fill, opacity=1):
    style = f'fill="{fill}"{_opacity(opacity, "fill-opacity")}'
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {style}/>'


def circle(x, y, r, fill, opacity=1):
    return ellipse(x, y, r, r, fill, opacity)


def ring(x, y, r, colour, width, opacity=1, dash=None):
    return line(f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0", colour, width, opacity, dash, True)


def rect(x, y, w, h, fill, radius=0, opacity=1):
    style = f'rx="{radius}" fill="{fill}"{_opacity(opacity, "fill-opacity")}'
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" {style}/>'


def trace(points, closed=True):
    """Path data for straight lines through the points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + ("Z" if closed else "")


def at(x, y, drawing, scale=1, flip=False, turn=0, squash=1):
    """Places a drawing; `turn` is in degrees clockwise, and `squash` scales the height alone."""
    transform = f"translate({x:.1f} {y:.1f})" + (f"rotate({turn:.1f})" if turn else "")
    if scale != 1 or flip or squash != 1:
        transform += f"scale({-scale if flip else scale:.3f} {scale * squash:.3f})"
    return f'<g transform="{transform}">{drawing}</g>'


def faded(drawing, opacity):
    return f'<g opacity="{opacity}">{drawing}</g>'


def clipped(drawing, d):
    return f'<g clip-path="url(#{define("clipPath", "", path(d, "#000"))})">{drawing}</g>'


def lifted(drawing):
    """With a soft shadow, like a layer of paper. It blurs, so keep it for small things."""
    return f'<g filter="url(#drop)">{drawing}</g>'


def _stops(stops):
    result = ""
    for i, stop in enumerate(stops):
        offset, colour, opacity = (*stop, 1)[:3] if isinstance(stop, tuple) else (i / (len(stops) - 1), stop, 1)
        result += f'<stop offset="{offset:.4f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return result


def gradient(*stops, towards=(0, 1)):
    """A fill across the shape's box. A stop is a colour (evenly spaced) or (offset, colour[, opacity])."""
    direction = f'x2="{towards[0]}" y2="{towards[1]}"'
    return f"url(#{define('linearGradient', direction, _stops(stops))})"


def radial(*stops):
    return f"url(#{define('radialGradient', '', _stops(stops))})"


def soft(colour):
    """The gentle gradient that most shapes are filled with."""
    return gradient(tint(colour, 0.2), colour, shade(colour, 0.1), towards=(0.4, 1))


def pattern(w, h, drawing):
    size = f'width="{w}" height="{h}" patternUnits="userSpaceOnUse"'
    return f"url(#{define('pattern', size, drawing)})"


def shadow(rx, x=0, y=0):
    """The shadow on the ground under something `rx` in radius."""
    return ellipse(x + rx * 0.25, y + rx * 0.03, rx * 1.3, rx * 0.36, "url(#ground-shade)")


def glow(x, y, r, colour="#FFE9A0", opacity=0.8):
    light = exact(colour)
    return circle(x, y, r, radial((0, light, opacity), (0.4, light, round(opacity * 0.35, 2)), (1, light, 0)))


class Prop(str):
    """A drawing that knows how much room it takes, so that it can be scattered."""

    def __new__(cls, drawing, radius, height):
        self = super().__new__(cls, drawing)
        self.radius, self.height = radius, height
        return self


def prop(radius, height):
    """Makes a drawing function return a Prop that is defined once, however often it is placed."""

    def decorate(draw):
        @functools.cache
        @functools.wraps(draw)
        def make(*arguments, **options):
            return Prop(f'<use href="#{define("g", "", draw(*arguments, **options))}"/>', radius, height)

        return make

    return decorate


def drawn(name, colour=None, radius=40, height=40):
    """One of the props in drawings.svg."""
    return Prop(f'<use href="#{name}"' + (f' color="{colour}"/>' if colour else "/>"), radius, height)


def sprite(name, box, drawing, pivot=None, density=1):
    """The part of a drawing inside box = (x, y, width, height); `pivot` is a point of the drawing."""
    x, y, w, h = box
    options = f' data-pivot="{(pivot[0] - x) / w:.4f} {(y + h - pivot[1]) / h:.4f}"' if pivot else ""
    options += f' data-density="{density}"' if density != 1 else ""
    body = f'<g stroke-linecap="round" stroke-linejoin="round">{drawing}</g>'
    return f'<svg id="{name}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}"{options}>{body}</svg>\n'


def sheet(sprites):
    """A sheet of the sprites, with the definitions that they use."""
    body = "".join(sprites)
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r'(?:href="|url\()#([\w-]+)', pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return f'<svg xmlns="http://www.w3.org/2000/svg">\n<defs>{"".join(used.values())}</defs>\n{body}</svg>'
