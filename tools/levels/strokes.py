"""The pen that shapes are drawn with: rows, arcs, curves, and the orders in which their cards are stacked."""

import bisect
import itertools
import math

from geometry import Card, mirrored, turned

PITCH = 140  # Between the centres of upright neighbours.


def row(count, y=0, pitch=PITCH, rot=0):
    return [Card((index - (count - 1) / 2) * pitch, y, rot) for index in range(count)]


def rows(counts, rise, pitch=PITCH):
    """Centred rows from the top down, each lying on the one before."""
    return [card for index, count in enumerate(counts) for card in row(count, -index * rise, pitch)]


def spots(*places):
    """A card at each (x, y) or (x, y, rot)."""
    return [Card(*place) for place in places]


def with_mirror(cards):
    """Each card followed by its mirror image, unless it is its own."""
    return [twin for card in cards
            for twin in ([card] if abs(card.x) < 1 and round(card.rot) % 90 == 0 else [card, *mirrored([card])])]


def both(*places):
    return with_mirror(spots(*places))


def spoke(radius, degrees, turn=0):
    """A card on a ray from the origin, `degrees` clockwise from straight up, pointing outwards unless turned."""
    return turned([Card(0, radius, turn)], -degrees)[0]


def arc(count, radius, step, middle=0, turn=0):
    """Spokes from left to right, `step` degrees apart."""
    return [spoke(radius, middle + (index - (count - 1) / 2) * step, turn) for index in range(count)]


def circle(count, radius, start=0, turn=0):
    return [spoke(radius, start + index * 360 / count, turn) for index in range(count)]


def line(start, end, count, rot=0, rot_end=None):
    """Evenly from `start` to `end`, turning from `rot` to `rot_end` on the way."""
    rot_end = rot if rot_end is None else rot_end
    shares = [index / (count - 1) for index in range(count)]
    return [Card(*(a + (b - a) * share for a, b in zip((*start, rot), (*end, rot_end)))) for share in shares]


def along(curve, count, turn=0, closed=False):
    """Evenly spaced along curve(t), t from 0 to 1, standing across the curve unless turned."""
    samples = 720
    points = [curve(index / samples) for index in range(samples + 1)]
    lengths = [0, *itertools.accumulate(math.dist(a, b) for a, b in itertools.pairwise(points))]
    cards = []
    for index in range(count):
        length = lengths[-1] * index / (count if closed else count - 1)
        after = min(max(bisect.bisect_left(lengths, length), 1), samples)
        t = (after - (lengths[after] - length) / (lengths[after] - lengths[after - 1])) / samples
        (x0, y0), (x1, y1) = curve(t - 1e-4), curve(t + 1e-4)
        cards.append(Card(*curve(t), math.degrees(math.atan2(y1 - y0, x1 - x0)) + turn))
    return cards


def outward(cards):
    """The middle card at the bottom, both ends on top."""
    middle = (len(cards) - 1) / 2
    return [cards[index] for index in sorted(range(len(cards)), key=lambda index: abs(index - middle))]


def inward(cards):
    """Both ends at the bottom, the middle card on top."""
    return outward(cards)[::-1]


def woven(cards, run=1):
    """Rising for `run` cards, falling for as many, and so on, like roof tiles laid from both sides."""
    return [cards[index] for index in sorted(range(len(cards)), key=lambda index: -abs(index % (2 * run) - run))]
