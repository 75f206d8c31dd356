"""A finished level and its file."""

import json
from dataclasses import dataclass

SAFE_AREA_Y = 50

UNDEALT = {"is_back": True, "face": "U", "suit": "UNKNOWN"}
PARTS = {
    "NORMAL": ("normal", UNDEALT),
    "CHANGE_NOMINAL": ("change_nominal", UNDEALT),
    "DOUBLE_NOMINAL": ("double_nominal", {"is_back": True}),
    "WILD": ("wild", {}),
    "GOLDEN": ("golden", {"is_back": False}),
    "CARDS_TO_TALON": ("to_talon", {}),
    "CAT": ("cat", {}),
    "LOCK": ("lock", {}),
    "LADDER": ("ladder", {}),
    "QUEST_ITEM": ("quest", {}),
    "DOVE": ("dove", {"is_back": False}),
    "LETTER": ("letter", {"is_back": False}),
}


@dataclass
class Level:
    title: str  # For the contact sheets; the file has none.
    cards: list
    talon_count: int
    mode: str = "NORMAL"
    talon: tuple = ()  # The first talon cards, where they are fixed.


def tidy(number):
    rounded = round(number, 1)
    return int(rounded) if rounded == int(rounded) else rounded


def write_card(card):
    key, usual = PARTS[card.kind]
    part = {**usual, **card.part}
    if card.kind == "LOCK":
        width, height = part["size"]
        part = {"area_width": width, "area_height": height, "area_x_offset": 0, "area_y_offset": 0, "parts": part["parts"]}
    upright = 90 - (90 - round(card.rot, 1)) % 180  # A card looks the same half a turn on, so none stands on its head.
    fields = {"x": tidy(card.x), "y": tidy(card.y + SAFE_AREA_Y), "rot": tidy(upright), "type": card.kind, key: part}
    if card.attachments:
        fields["bloodsuckers"] = card.attachments
    return fields


def write_level(level):
    """One card a line, so that a change reads well in a diff."""
    def array(elements):
        return "[\n" + ",\n".join(json.dumps(element, separators=(",", ":")) for element in elements) + "\n]"

    # The game makes a lock's area from the lock.
    cards = array(write_card(card) for card in level.cards if card.kind != "LOCKED_AREA")
    text = f'{{"level_mode":"{level.mode}","talon_cards_count":{level.talon_count},"cards":{cards}'
    if level.talon:
        text += ',"talon_cards":' + array({"index": index, **card} for index, card in enumerate(level.talon))
    return text + "}\n"
