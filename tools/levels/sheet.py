"""Contact sheets: many levels on one picture, for judging their looks."""

import subprocess

from geometry import SAFE_HEIGHT, SAFE_WIDTH, Cover, bounds, centred, moved
from layouts import TABLE_HEIGHT

COLUMNS = 8
CELL_WIDTH, CELL_HEIGHT = SAFE_WIDTH + 110, SAFE_HEIGHT + 140
PIXELS = 2000

OPEN, COVERED = "#fffaf0", "#b8544e"
COLOURS = {"WILD": "#b06ee0", "GOLDEN": "#ffc928", "CARDS_TO_TALON": "#4fb4ff", "DOUBLE_NOMINAL": "#ff9ec6",
           "CHANGE_NOMINAL": "#52e0d0", "CAT": "#f08a24", "LOCK": "#444", "LOCKED_AREA": "#0006", "LADDER": "#9c7a3c",
           "QUEST_ITEM": "#e8d98a", "DOVE": "#a9c8ff", "LETTER": "#a9c8ff"}
DOTS = {"BOMB": "#000", "CAT_CLEW": "#f08a24", "LEAVES": "#3c3"}


def draw_card(card, is_open):
    width, height = card.size
    colour = COLOURS.get(card.kind, OPEN if is_open else COVERED)
    dots = "".join(f'<circle r="48" fill="{DOTS[attachment["type"]]}"/>' for attachment in card.attachments)
    return (f'<g transform="translate({card.x} {-card.y}) rotate({-card.rot})"><rect x="{-width / 2}" y="{-height / 2}" '
            f'width="{width}" height="{height}" rx="12" fill="{colour}" stroke="#311" stroke-width="5"/>{dots}</g>')


def side_by_side(cards):
    """Tables that stand above one another, put in a row."""
    tables = [round(card.y / TABLE_HEIGHT) for card in cards]
    return centred([moved([card], table * SAFE_WIDTH, -table * TABLE_HEIGHT)[0] for card, table in zip(cards, tables)])


def draw_level(number, level):
    cards = side_by_side(level.cards)
    scale = min(1, SAFE_WIDTH / bounds(cards).width)
    cover = Cover(cards)
    drawn = "".join(draw_card(card, index in cover.open) for index, card in enumerate(cards))
    return (f'<text y="-320" font-size="70" text-anchor="middle" fill="#fff">{number} {level.title[:28]} '
            f'({len(cards)})</text><g transform="scale({scale})">{drawn}</g>')


def write_sheet(levels, path):
    """`levels` is a list of (number, level)."""
    cells = "".join(f'<g transform="translate({(index % COLUMNS + 0.5) * CELL_WIDTH} {(index // COLUMNS + 0.55) * CELL_HEIGHT})">'
                    f'{draw_level(*entry)}</g>' for index, entry in enumerate(levels))
    height = -(-len(levels) // COLUMNS) * CELL_HEIGHT
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {COLUMNS * CELL_WIDTH} {height}">{cells}</svg>'
    subprocess.run(["rsvg-convert", "-b", "#245c48", "-w", str(PIXELS), "-o", path], input=svg.encode(), check=True)
