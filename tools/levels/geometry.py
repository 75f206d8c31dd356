"""Cards as rectangles on the table, and who covers whom.

A pile of cards is a plain list, bottom layer first. x grows to the right, y upwards, and `rot` is in degrees,
counter-clockwise. Shapes are drawn around the middle of the safe area; `document.py` moves them onto the table.
"""

import math
from dataclasses import dataclass, field, replace

CARD_SIZE = (129.6, 198.4)
KIND_SIZES = {"DOUBLE_NOMINAL": (162, 248), "QUEST_ITEM": (337.28, 317.44)}
SAFE_WIDTH, SAFE_HEIGHT = 1450, 600

# A player must see at a glance whether a card is free: two cards either keep this far apart or overlap this deeply.
CLEAR_GAP = 3
CLEAR_OVERLAP = 12


@dataclass(frozen=True)
class Card:
    x: float
    y: float
    rot: float = 0
    kind: str = "NORMAL"
    part: dict = field(default_factory=dict)  # What differs from the kind's usual settings.
    attachments: tuple = ()

    @property
    def size(self):
        if self.kind == "LOCKED_AREA":
            return self.part["size"]
        return KIND_SIZES.get(self.kind, CARD_SIZE)

    @property
    def is_plain(self):
        return self.kind == "NORMAL" and not self.attachments

    def reach(self, angle):
        """How far the card extends from its centre in the direction `angle` (radians)."""
        width, height = self.size
        angle -= math.radians(self.rot)
        return (width * abs(math.cos(angle)) + height * abs(math.sin(angle))) / 2


@dataclass(frozen=True)
class Box:
    left: float
    right: float
    bottom: float
    top: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.top - self.bottom

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.bottom + self.top) / 2


def bounds(cards):
    across = [(card.x, card.reach(0)) for card in cards]
    upright = [(card.y, card.reach(math.pi / 2)) for card in cards]
    return Box(min(x - reach for x, reach in across), max(x + reach for x, reach in across),
               min(y - reach for y, reach in upright), max(y + reach for y, reach in upright))


def moved(cards, dx, dy=0):
    return [replace(card, x=card.x + dx, y=card.y + dy) for card in cards]


def centred(cards):
    x, y = bounds(cards).centre
    return moved(cards, -x, -y)


def mirrored(cards):
    return [replace(card, x=-card.x, rot=-card.rot) for card in cards]


def flipped(cards):
    return [replace(card, y=-card.y, rot=-card.rot) for card in cards]


def turned(cards, degrees):
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return [replace(card, x=card.x * cos - card.y * sin, y=card.x * sin + card.y * cos, rot=card.rot + degrees)
            for card in cards]


def bent(cards, radius):
    """Wraps the x axis round a circle: an arch for a positive radius, a bowl for a negative one."""
    return [replace(card, x=(radius + card.y) * math.sin(card.x / radius),
                    y=(radius + card.y) * math.cos(card.x / radius) - radius,
                    rot=card.rot - math.degrees(card.x / radius)) for card in cards]


def overlap(a, b):
    """How deeply two cards overlap; negative when they lie apart."""
    dx, dy = b.x - a.x, b.y - a.y
    apart = math.hypot(dx, dy) - (math.hypot(*a.size) + math.hypot(*b.size)) / 2
    if apart > SAFE_HEIGHT / 4:
        return -apart
    axes = [math.radians(card.rot + quarter) for card in (a, b) for quarter in (0, 90)]
    return min(a.reach(axis) + b.reach(axis) - abs(dx * math.cos(axis) + dy * math.sin(axis)) for axis in axes)


def gap(first, second):
    """The least distance between two piles; negative when they overlap."""
    return -max(overlap(a, b) for a in first for b in second)


class Cover:
    """Which cards of a pile must leave before which, by index."""

    def __init__(self, cards):
        count = len(cards)
        depths = {(low, high): overlap(cards[low], cards[high]) for low in range(count) for high in range(low + 1, count)}
        self.above = [set() for _ in cards]  # Everything that lies on a card, directly or through others.
        for low in reversed(range(count)):
            for high in range(low + 1, count):
                if depths[low, high] >= CLEAR_OVERLAP:
                    self.above[low] |= {high} | self.above[high]
        # Two cards that barely touch are harmless if the upper one has to go first anyway.
        self.is_clear = all(depth <= -CLEAR_GAP or high in self.above[low] for (low, high), depth in depths.items())
        self.open = [index for index in range(count) if not self.above[index]]

    def below(self, index):
        return {low for low, above in enumerate(self.above) if index in above}

    def most_open(self):
        """The most cards that can ever be uncovered at once: by Dilworth's theorem, the cards less a matching."""
        partner = {}

        def match(low, tried):
            for high in sorted(self.above[low] - tried):
                tried.add(high)
                if high not in partner or match(partner[high], tried):
                    partner[high] = low
                    return True
            return False

        return len(self.above) - sum(match(low, set()) for low in range(len(self.above)))
