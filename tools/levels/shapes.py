"""The catalogue: every motif and picture, centred and made fit for play."""

import functools
import itertools
from dataclasses import dataclass, replace

import motifs
import pictures
from geometry import SAFE_HEIGHT, SAFE_WIDTH, Box, Cover, bounds, centred

MOST_OPEN = 14  # With more cards uncovered at once, choosing a face takes the deal too long.
MARGIN = 2  # Left free inside the safe area, for rounding.

STRETCHES = sorted(itertools.product(range(-14, 11, 2), repeat=2), key=lambda pair: abs(pair[0]) + abs(pair[1]))


@dataclass(frozen=True, eq=False)
class Shape:
    family: str
    cards: list
    box: Box
    open_count: int
    most_open: int


def fits(cards):
    box = bounds(cards)
    return max(-box.left, box.right) <= SAFE_WIDTH / 2 - MARGIN and max(-box.bottom, box.top) <= SAFE_HEIGHT / 2 - MARGIN


def settle(family, cards):
    """The shape, stretched by as few percent as it takes to fit and to have no card that barely touches another."""
    for across, upright in STRETCHES:
        stretched = centred([replace(card, x=card.x * (1 + across / 100), y=card.y * (1 + upright / 100)) for card in cards])
        if fits(stretched) and (cover := Cover(stretched)).is_clear:
            return Shape(family, stretched, bounds(stretched), len(cover.open), cover.most_open())
    raise ValueError(f"a {family} of {len(cards)} cards does not settle: redraw it")


def settle_all(families):
    return [settle(family, cards) for family, variants in families.items() for cards in variants]


@functools.cache
def upright():
    return settle_all(motifs.UPRIGHT)


@functools.cache
def sideways():
    return settle_all(motifs.SIDEWAYS)


@functools.cache
def whole():
    return settle_all(pictures.PICTURES)
