"""Bakes the art sheets into the game's pictures, or into a contact sheet to look at."""

import argparse
import base64
import math
import re
import subprocess
from pathlib import Path

from baking import BakeError, fill_folder, in_parallel, run
from sheets import find_sheets, read_sheet

PREVIEW_WIDTH = 1600
CAPTION_HEIGHT = 18


def read_sprites(sheets):
    sprites = {}
    for sheet in in_parallel(read_sheet, sheets):
        for sprite in sheet:
            if sprite.name in sprites:
                raise BakeError(f"{sprite.sheet}: {sprite.name} is also in {sprites[sprite.name].sheet}")
            sprites[sprite.name] = sprite
    return list(sprites.values())


def index_line(sprite, source):
    """As src/engine/resources/Resources.cpp reads it. The game packs its own atlases, from what is on screen."""
    if not re.fullmatch(r"\S+", sprite.name) or len(sprite.pivot) != 2 or len(sprite.border) != 4:
        raise BakeError(f"{sprite.sheet}: {sprite.name}: a name has no blanks, a pivot 2 numbers and a border 4")
    atlas = sprite.sheet.relative_to(source).parts[0]
    numbers = " ".join(f"{number:g}" for number in (*sprite.size, *sprite.pixels, *sprite.pivot, *sprite.border))
    return f"{sprite.name} {atlas} {numbers}\n"


def build(options):
    sprites = read_sprites(find_sheets(options.source))
    pictures = in_parallel(lambda sprite: sprite.png().read_bytes(), sprites)
    files = {f"{sprite.name}.png": picture for sprite, picture in zip(sprites, pictures)}
    index = "".join(index_line(sprite, options.source) for sprite in sprites)
    fill_folder(options.target, {**files, "index.txt": index.encode()})


def preview(options):
    sprites = [sprite for sprite in read_sprites(options.sheets) if re.search(options.only, sprite.name)]
    if not sprites:
        raise BakeError("no sprite matches")
    pictures = in_parallel(lambda sprite: base64.b64encode(sprite.png().read_bytes()).decode(), sprites)

    columns = min(len(sprites), max(1, PREVIEW_WIDTH // options.cell))
    scales = [min(1, (options.cell - 8) / max(sprite.size)) for sprite in sprites]
    row_height = math.ceil(max(sprite.size[1] * scale for sprite, scale in zip(sprites, scales))) + CAPTION_HEIGHT + 8
    cells = []
    for index, (sprite, picture, scale) in enumerate(zip(sprites, pictures, scales)):
        width, height = (side * scale for side in sprite.size)
        centre, top = (index % columns + 0.5) * options.cell, index // columns * row_height + 4
        cells.append(
            f'<image x="{centre - width / 2}" y="{top}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{picture}"/>'
            f'<text x="{centre}" y="{top + height + 14}">{sprite.name}</text>'
        )
    page = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * options.cell}" '
        f'height="{math.ceil(len(sprites) / columns) * row_height}" font-size="13" font-family="Quicksand" '
        f'font-weight="bold" text-anchor="middle" fill="white">{"".join(cells)}</svg>'
    )
    command = ["rsvg-convert", "--unlimited", "--background-color", options.background, "--output", options.output]
    subprocess.run(command, input=page.encode(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("build", help="bake every sheet")
    command.add_argument("source", type=Path)
    command.add_argument("target", type=Path)
    command.set_defaults(run=build)

    command = commands.add_parser("preview", help="make a contact sheet")
    command.add_argument("sheets", type=Path, nargs="+")
    command.add_argument("-o", "--output", default="preview.png")
    command.add_argument("--only", default="", help="a regular expression for the sprites' names")
    command.add_argument("--cell", type=int, default=256, help="pixels for each sprite")
    command.add_argument("--background", default="#56758a")
    command.set_defaults(run=preview)

    options = parser.parse_args()
    options.run(options)


if __name__ == "__main__":
    run(main)
