"""Turns what a chapter's script has drawn into its sheet."""

from . import sky
from .colour import exact, relight, shade, tint
from .curves import blob
from .ground import swell
from .svg import at, clipped, gradient, path, rect, ring, sheet, sprite, trace


def emblem(stretch, landmark, scale, ground, left, right):
    """The chapter's round icon: its landmark on an islet, between two props."""
    climate = stretch.climate
    islet = trace(blob(0, 104, 136, 34, 0.06))
    view = (rect(-180, -180, 360, 232, gradient(*map(exact, climate.sky[1:])))
            + at(-92, -62, sky.cloud(climate.cloud), 0.5) + at(104, -22, sky.cloud(climate.cloud, 1), 0.4)
            + rect(-180, 50, 360, 130, gradient(*map(exact, climate.sea[:3]))) + swell(-180, 180, 140, 60, 0.15)
            + at(0, 20, path(islet, "#E6F4EF"), 1.04, squash=0.96) + at(0, 14, path(islet, shade(ground, 0.35)))
            + path(islet, gradient(tint(ground), ground)) + at(-92, 100, left, 0.75) + at(98, 102, right, 0.65)
            + at(0, 110, landmark, scale))
    rim = (ring(0, 3, 168, exact("#A8661F"), 16)
           + ring(0, 0, 168, gradient(*map(exact, ("#FFE08A", "#E0A437", "#C4822A"))), 14))
    return clipped(view, "M-168 0a168 168 0 1 0 336 0a168 168 0 1 0-336 0Z") + rim


def publish(stretch, buildings, backdrop, icon):
    """Prints the sheet. `buildings` are in the order of the chapter's file in data/map."""
    sprites = (stretch.sprites() + [backdrop.sprite(), backdrop.sky_sprite(), backdrop.floor_sprite(),
                                    sprite(f"EpisodeIcon_{stretch.number:02}", (-180, -180, 360, 360), icon)])
    for entry, drawing in zip(stretch.buildings, buildings, strict=True):
        left, bottom, right, top = entry["box"]
        sprites.append(sprite(entry["id"], (left, -top, right - left, top - bottom), drawing, pivot=(0, 0)))
    light = stretch.climate.light
    print(relight(sheet(sprites), light) if light else sheet(sprites))
