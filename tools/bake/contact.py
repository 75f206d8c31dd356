"""Lays the baked pictures out on contact sheets to look at: the levels on their tables, the chapters' backdrops,
map stretches, buildings and icons, the museum, the loading pictures and the portraits with their faces.

    python3 tools/bake/contact.py build/check/data/art /tmp/art

It reads the baked art (the `data` target makes it) and `data/levels/`, and writes one PNG a sheet.
"""

import argparse
import base64
import json
import math
import re
import subprocess
from functools import cache
from pathlib import Path

from baking import BakeError, in_parallel, run

ROOT = Path(__file__).resolve().parents[2]
CHAPTERS = sorted(path.name.split(".")[0] for path in (ROOT / "data" / "art" / "chapters").glob("*.svg.py"))
LEVELS_A_CHAPTER = 20
STRETCHES_A_SHEET = 3
CAPTION = 22  # Pixels under each cell.
BACKGROUND = "#3C4A5C"

# The table, in its own units: the origin in the middle, y up.
TABLE = (2048, 1536)
# As data/layouts/game/table/Table.xml places the backdrop, and what a 1280 x 720 window then shows of the table.
BACKDROP, BACKDROP_CENTRE, BACKDROP_SCALE = (2048, 1536), (0, 270), 1.44
VIEW, VIEW_CENTRE = (2298, 1292), (0, -47)
SAFE_AREA = (-725, -250, 1450, 600)  # Left, bottom, width, height.
CARD_SCALE = 0.774  # From a card sprite's units to the table's.
CARD_SIZE = {"DOUBLE_NOMINAL": (162, 248), "QUEST_ITEM": (337.28, 317.44)}
ORDINARY_CARD = (129.6, 198.4)
SUITS = {"HEART": "Hearts", "DIAMOND": "Diamonds", "CLOVER": "Clubs", "PIKE": "Spades"}
# Faces for the cards that turn up at the start: every rank and suit in turn, as a deal might give them.
DEAL = [f"{'A 2 3 4 5 6 7 8 9 10 J Q K'.split()[i * 5 % 13]}_{('Hearts', 'Spades', 'Diamonds', 'Clubs')[i % 4]}"
        for i in range(52)]
FACE_SIDE = 450  # A portrait's face, in its units.
JOBS = 2  # Pictures rendered at once.
ATTACHMENTS = {"BOMB": ("Bomb", 28, -77), "CAT_CLEW": ("Clew", 28, -77), "LEAVES": ("Leaves", 0, 0)}


class Art:
    """The baked sprites: their sizes from the index, their pictures inlined on demand."""

    def __init__(self, folder):
        self.folder = folder
        self.sizes = {}
        for line in (folder / "index.txt").read_text().splitlines():
            name, _atlas, width, height, *_rest = line.split()
            self.sizes[name] = (float(width), float(height))

    def names(self, pattern):
        return sorted(name for name in self.sizes if re.fullmatch(pattern, name))

    @cache
    def href(self, name):
        if name not in self.sizes:
            raise BakeError(f"{self.folder}: no sprite {name}")
        return "data:image/png;base64," + base64.b64encode((self.folder / f"{name}.png").read_bytes()).decode()

    def image(self, name, x, y, width, height, extra=""):
        return f'<image x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" {extra} href="{self.href(name)}"/>'


def caption(x, y, text):
    return f'<text x="{x:.1f}" y="{y:.1f}">{text}</text>'


def render(path, width, height, body):
    page = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{math.ceil(width)}" height="{math.ceil(height)}" '
            f'font-size="15" font-family="Quicksand" font-weight="bold" text-anchor="middle" fill="#FBF1DC">'
            f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>{body}</svg>')
    command = ["rsvg-convert", "--unlimited", "--output", str(path)]
    subprocess.run(command, input=page.encode(), check=True)
    return path


def grid(art, path, rows, cell, columns):
    """`rows` is a list of (caption, [(sprite, caption)]); each row starts on a new line of cells."""
    body, top = [], 0
    for title, items in rows:
        if title:
            body.append(f'<text x="8" y="{top + 20}" text-anchor="start" font-size="19">{title}</text>')
            top += 28
        for index, (name, label) in enumerate(items):
            if index and index % columns == 0:
                top += cell[1] + CAPTION
            width, height = art.sizes[name]
            scale = min((cell[0] - 8) / width, (cell[1] - 8) / height)
            left = index % columns * cell[0] + (cell[0] - width * scale) / 2
            body.append(art.image(name, left, top + cell[1] - 4 - height * scale, width * scale, height * scale))
            body.append(caption(index % columns * cell[0] + cell[0] / 2, top + cell[1] + 15, label))
        top += cell[1] + CAPTION + 6
    return render(path, columns * cell[0], top, "".join(body))


# Levels


def corners(card):
    width, height = CARD_SIZE.get(card["type"], ORDINARY_CARD)
    turn = math.radians(card["rot"])
    c, s = math.cos(turn), math.sin(turn)
    return [(card["x"] + dx * c - dy * s, card["y"] + dx * s + dy * c)
            for dx, dy in ((-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2),
                           (-width / 2, height / 2))]


def overlap(a, b):
    """Whether two convex quadrilaterals overlap or touch."""
    for shape in (a, b):
        for i in range(4):
            (x1, y1), (x2, y2) = shape[i], shape[(i + 1) % 4]
            axis = (y1 - y2, x2 - x1)
            first = [axis[0] * x + axis[1] * y for x, y in a]
            second = [axis[0] * x + axis[1] * y for x, y in b]
            if max(first) < min(second) or max(second) < min(first):
                return False
    return True


def card_sprite(card, chapter, dealt, uncovered):
    kind = card["type"]
    part = next((value for key, value in card.items() if isinstance(value, dict)), {})
    back = f"CardBack_{chapter:02}"
    if kind in ("NORMAL", "CHANGE_NOMINAL"):
        if part["is_back"] and not uncovered:
            return back
        if part["face"] != "U" and part["suit"] in SUITS:
            return f"{part['face']}_{SUITS[part['suit']]}"
        return next(dealt)
    if kind == "DOUBLE_NOMINAL":
        if part["is_back"] and not uncovered:
            return f"CardBackDouble_{chapter:02}"
        colour, faces = part["nominal"].split("_")
        return f"DoubleNominal_{colour.title()}_{faces}"
    if kind == "GOLDEN":
        return back if part["is_back"] and not uncovered else f"Wild_{part['face'].replace('U', 'UNKNOWN')}"
    if kind in ("DOVE", "LETTER") and part["is_back"] and not uncovered:
        return back
    return {"WILD": "CardWild", "CARDS_TO_TALON": "CardToTalon", "CAT": "CardCat", "LOCK": "CardLock",
            "LADDER": "CardLadder", "QUEST_ITEM": "CardQuestItem", "DOVE": "CardDove", "LETTER": "CardLetter"}[kind]


def level_body(art, level, chapter):
    """The level's cards over its chapter's backdrop, in table units with y down, and the box that holds them."""
    cards = level["cards"]
    shapes = [corners(card) for card in cards]
    xs = [x for shape in shapes for x, _ in shape]
    ys = [y for shape in shapes for _, y in shape]
    tables = 1 + max((round(card["y"] / TABLE[1]) for card in cards), default=0)
    # The part of each table that a 16:9 window shows, widened for a level that scrolls.
    left = min(VIEW_CENTRE[0] - VIEW[0] / 2, min(xs) - 40)
    right = max(VIEW_CENTRE[0] + VIEW[0] / 2, max(xs) + 40)
    bottom = VIEW_CENTRE[1] - VIEW[1] / 2
    top = (tables - 1) * TABLE[1] + VIEW_CENTRE[1] + VIEW[1] / 2
    width, height = (side * BACKDROP_SCALE for side in BACKDROP)
    body = []
    for table in range(tables):
        x = BACKDROP_CENTRE[0] - width / 2
        while x < right:
            y = -(table * TABLE[1] + BACKDROP_CENTRE[1]) - height / 2
            body.append(art.image(f"Back_{chapter:02}", x, y, width, height))
            x += width
        sx, sy, sw, sh = SAFE_AREA
        body.append(f'<rect x="{sx}" y="{-(sy + sh + table * TABLE[1])}" width="{sw}" height="{sh}" fill="none" '
                    f'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="4" stroke-dasharray="24 16"/>')
    dealt = iter(DEAL * 4)
    for index, card in enumerate(cards):
        uncovered = not any(overlap(shapes[index], shapes[later]) for later in range(index + 1, len(cards)))
        name = card_sprite(card, chapter, dealt, uncovered)
        width, height = (side * CARD_SCALE for side in art.sizes[name])
        turn = f'transform="rotate({-card["rot"]} {card["x"]} {-card["y"]})"'
        body.append(art.image(name, card["x"] - width / 2, -card["y"] - height / 2, width, height, turn))
        for attachment in card.get("bloodsuckers", []):
            sprite, dx, dy = ATTACHMENTS[attachment["type"]]
            width, height = (side * CARD_SCALE for side in art.sizes[sprite])
            x, y = card["x"] + dx * CARD_SCALE, card["y"] + dy * CARD_SCALE
            body.append(art.image(sprite, x - width / 2, -y - height / 2, width, height, turn))
    return "".join(body), (left, -top, right - left, top - bottom)


def level_sheet(art, levels, chapter, target):
    cell, columns, gap = (400, 225), 5, 10
    body = []
    for index in range(LEVELS_A_CHAPTER):
        number = (chapter - 1) * LEVELS_A_CHAPTER + index + 1
        level = json.loads((levels / f"{number}.json").read_text())
        drawing, (x, y, width, height) = level_body(art, level, chapter)
        scale = min(cell[0] / width, cell[1] / height)
        left = index % columns * (cell[0] + gap) + (cell[0] - width * scale) / 2
        top = index // columns * (cell[1] + CAPTION) + (cell[1] - height * scale) / 2
        body.append(f'<svg x="{left:.1f}" y="{top:.1f}" width="{width * scale:.1f}" height="{height * scale:.1f}" '
                    f'viewBox="{x} {y} {width} {height}">{drawing}</svg>')
        mode = {"NORMAL": "", "SCROLLING_TO_RIGHT": ", scrolls", "VIRTUAL_TABLE": ", tables"}[level["level_mode"]]
        label = f"{number}: {len(level['cards'])} cards, talon {level['talon_cards_count']}{mode}"
        body.append(caption(index % columns * (cell[0] + gap) + cell[0] / 2,
                            index // columns * (cell[1] + CAPTION) + cell[1] + 16, label))
    rows = math.ceil(LEVELS_A_CHAPTER / columns)
    return render(target / f"levels-{CHAPTERS[chapter - 1]}.png", columns * (cell[0] + gap), rows * (cell[1] + CAPTION),
                  "".join(body))


# The other sheets


def building_rows(first, last):
    """Each chapter's buildings, in the order of its map file, with their names."""
    rows = []
    for number, title in enumerate(CHAPTERS[first - 1:last], first):
        chapter = json.loads((ROOT / "data" / "map" / f"chapter_{number:02}.json").read_text())
        rows.append((title, [(entry["id"], entry["name"]) for entry in chapter["buildings"]]))
    return rows


def stretches(art, target, first, last):
    """Each chapter's stretch of map as one picture, its tiles side by side."""
    width, body, top = 1400, [], 0
    for number in range(first, last + 1):
        tiles = sorted(art.names(f"MapLand_{number:02}_\\d+"), key=lambda name: int(name.rsplit("_", 1)[1]))
        body.append(f'<text x="8" y="{top + 20}" text-anchor="start" font-size="19">{CHAPTERS[number - 1]}</text>')
        scale = width / sum(art.sizes[name][0] for name in tiles)
        left = 0
        for name in tiles:
            tile_width, tile_height = (side * scale for side in art.sizes[name])
            body.append(art.image(name, left, top + 28, tile_width, tile_height))
            left += tile_width
        top += 28 + max(art.sizes[name][1] for name in tiles) * scale + 12
    return render(target / f"stretches-{first:02}-{last:02}.png", width, top, "".join(body))


def portraits(art, target):
    """Each character's calm picture, then each face laid over it, cropped to the head."""
    body, top, row = [], 0, 300
    for base in art.names(r"Portrait_[A-Z_]+"):
        if any(base.endswith(f"_{emotion}") for emotion in ("Happy", "Sad", "Surprised", "Angry")):
            continue
        width, height = art.sizes[base]
        scale = row / height
        body.append(art.image(base, 0, top, width * scale, row))
        body.append(caption(width * scale / 2, top + row + 16, base.removeprefix("Portrait_")))
        faces = art.names(re.escape(base) + r"_(Happy|Sad|Surprised|Angry)")
        side = art.sizes[faces[0]][0] if faces else FACE_SIDE
        for index, face in enumerate(["", *faces]):
            # The faces are centred 726.25 above the feet (see data/art/story/portraits.svg.py).
            crop = (width / 2 - side / 2, height - 726.25 - side / 2, side, side)
            picture = art.image(base, 0, 0, width, height)
            if face:
                picture += art.image(face, *crop)
            left = 240 + index * (row + 10)
            body.append(f'<svg x="{left}" y="{top}" width="{row}" height="{row}" '
                        f'viewBox="{" ".join(map(str, crop))}">{picture}</svg>')
            body.append(caption(left + row / 2, top + row + 16, face.removeprefix(base + "_") or "calm"))
        top += row + CAPTION + 10
    return render(target / "portraits.png", 240 + 5 * (row + 10), top, "".join(body))


def loading(art, target):
    body = [art.image("LoadingPicture", 0, 0, 700, 700), caption(350, 716, "LoadingPicture"),
            art.image("ErrorPicture", 710, 0, 700, 700), caption(1060, 716, "ErrorPicture"),
            art.image("GameEmblem", 1420, 0, 450, 260), caption(1645, 276, "GameEmblem")]
    left = 1420
    for side in (256, 128, 48, 32, 16):
        body.append(art.image("WindowIcon", left, 300, side, side))
        left += side + 12
    body.append(caption(1645, 576, "WindowIcon at 256, 128, 48, 32 and 16 pixels"))
    return render(target / "loading.png", 1880, 730, "".join(body))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("art", type=Path, help="the baked art, such as build/check/data/art")
    parser.add_argument("target", type=Path, help="where the sheets go")
    parser.add_argument("--levels", type=Path, default=ROOT / "data" / "levels")
    parser.add_argument("--only", default="", help="make only the sheets whose names match")
    options = parser.parse_args()
    options.target.mkdir(parents=True, exist_ok=True)
    art = Art(options.art)

    sheets = {
        "backdrops": lambda: grid(art, options.target / "backdrops.png",
                                  [("", [(f"Back_{n:02}", c) for n, c in enumerate(CHAPTERS, 1)])], (480, 360), 4),
        "buildings-01-07": lambda: grid(art, options.target / "buildings-01-07.png",
                                        [("unbuilt", [("MapBuildingSite", "MapBuildingSite")])]
                                        + building_rows(1, 7), (270, 270), 6),
        "buildings-08-14": lambda: grid(art, options.target / "buildings-08-14.png", building_rows(8, 14),
                                        (270, 270), 6),
        "icons": lambda: grid(art, options.target / "icons.png",
                              [("chapters", [(f"EpisodeIcon_{n:02}", f"{n}") for n in range(1, 15)]),
                               ("card backs", [(f"CardBack_{n:02}", f"{n}") for n in range(1, 15)]),
                               ("double card backs", [(f"CardBackDouble_{n:02}", f"{n}") for n in range(1, 15)])],
                              (140, 200), 14),
        "museum-items": lambda: grid(art, options.target / "museum-items.png",
                                     [("in the rooms", [(n, n[-2:]) for n in art.names(r"MuseumItem_\d\d")]
                                       + [(n, n) for n in ("MuseumEmptyStand", "MuseumEmptyHook")]),
                                      ("icons", [(n, n[-2:]) for n in art.names(r"MuseumItemIcon\d\d")])],
                                     (200, 200), 8),
        "museum-rooms": lambda: grid(art, options.target / "museum-rooms.png",
                                     [("", [(n, n) for n in ("MuseumRoom1", "MuseumRoom2", "MuseumRoom1Tall",
                                                             "MuseumRoom2Tall", "Room1Icon", "Room2Icon")])],
                                     (900, 420), 2),
        "loading": lambda: loading(art, options.target),
        "portraits": lambda: portraits(art, options.target),
    }
    for first in range(1, len(CHAPTERS) + 1, STRETCHES_A_SHEET):
        last = min(first + STRETCHES_A_SHEET - 1, len(CHAPTERS))
        sheets[f"stretches-{first:02}"] = lambda first=first, last=last: stretches(art, options.target, first, last)
    for chapter in range(1, len(CHAPTERS) + 1):
        sheets[f"levels-{CHAPTERS[chapter - 1]}"] = lambda chapter=chapter: level_sheet(art, options.levels, chapter,
                                                                                         options.target)
    chosen = [make for name, make in sheets.items() if re.search(options.only, name)]
    for path in in_parallel(lambda make: make(), chosen, JOBS):
        print(path)


if __name__ == "__main__":
    run(main)
