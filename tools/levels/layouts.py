"""Whole layouts of plain cards, composed from the catalogue."""

import collections
from dataclasses import dataclass, field, replace

import shapes
from geometry import CLEAR_OVERLAP, SAFE_HEIGHT, SAFE_WIDTH, Cover, bounds, mirrored, moved, overlap
from shapes import MARGIN, MOST_OPEN

TABLE_HEIGHT = 1536
LEAST_GAP, MOST_GAP = 26, 120  # Between neighbouring shapes.
SCROLL_START, SCROLL_GAP = -670, 60
OPEN_AT_START = range(4, 12)
TRIES = 400


@dataclass
class Layout:
    shapes: tuple  # What it is made of, from the middle outwards.
    cards: list
    mode: str = "NORMAL"
    piles: list = field(default_factory=list)  # The index ranges of the shapes that stand apart.

    @property
    def name(self):
        return " + ".join(shape.family for shape in self.shapes)


def join(made_of, piles, mode="NORMAL"):
    layout = Layout(tuple(made_of), [], mode)
    for pile in piles:
        layout.piles.append(range(len(layout.cards), len(layout.cards) + len(pile)))
        layout.cards += pile
    return layout


def picture(shape):
    return join([shape], [shape.cards])


def symmetric(centre, flanks, lift):
    """`centre`, if any, with each flank on both sides. `lift` from -1 to 1 says how high the shorter shapes stand."""
    made_of = ([centre] if centre else []) + flanks
    gaps = 2 * len(flanks) - (centre is None)
    spare = SAFE_WIDTH - 2 * MARGIN - sum(shape.box.width for shape in made_of + flanks)
    if spare < gaps * LEAST_GAP:
        return None
    spacing = min(spare / gaps, MOST_GAP) - 0.1
    tallest = max(shape.box.height for shape in made_of)

    def raised(shape):
        return moved(shape.cards, 0, lift * (tallest - shape.box.height) / 2)

    piles = [raised(centre)] if centre else []
    edge = centre.box.right + spacing if centre else spacing / 2
    for shape in flanks:
        right = moved(raised(shape), edge + shape.box.right)
        piles += [mirrored(right), right]
        edge += shape.box.width + spacing
    return join(made_of, piles)


def frieze(sequence):
    """A scrolling level: shapes from left to right, every other one mirrored."""
    piles, edge = [], SCROLL_START
    for index, shape in enumerate(sequence):
        lift = (-1) ** index * (SAFE_HEIGHT - 2 * MARGIN - shape.box.height) / 3
        piles.append(moved(mirrored(shape.cards) if index % 4 == 0 else shape.cards, edge + shape.box.right, lift))
        edge += shape.box.width + SCROLL_GAP
    return join(dict.fromkeys(sequence), piles, "SCROLLING_TO_RIGHT")


def rooted(shape):
    """The shape restacked to grow out of one card on its axis, which then leaves last. None if that cannot be done."""
    cards = shape.cards
    for root in [index for index, card in enumerate(cards) if abs(card.x) < 1 and abs(card.rot) < 1]:
        steps, frontier = {root: 0}, [root]
        for index in frontier:
            for other in range(len(cards)):
                if other not in steps and overlap(cards[index], cards[other]) >= CLEAR_OVERLAP:
                    steps[other] = steps[index] + 1
                    frontier.append(other)

        def distance(index):
            return steps[index], round(abs(cards[index].y - cards[root].y)), round(abs(cards[index].x))

        stacked = [cards[index] for index in sorted(steps, key=distance)]
        cover = Cover(stacked)
        tops = {(round(stacked[index].x), round(stacked[index].y)) for index in cover.open}
        if len(steps) == len(cards) and cover.is_clear and len(tops) >= 3 and all((-x, y) in tops for x, y in tops):
            return replace(shape, cards=stacked, open_count=len(tops), most_open=cover.most_open())
    return None


def tower(floors):
    """Tables above one another. Each but the last is rooted, and its root is the ladder."""
    piles = [moved(floor.cards, 0, index * TABLE_HEIGHT) for index, floor in enumerate(floors)]
    for pile in piles[:-1]:
        pile[0] = replace(pile[0], kind="LADDER")
    return join(floors, piles, "VIRTUAL_TABLE")


class Composer:
    """Proposes layouts of about a given size, best first, and keeps the campaign from repeating itself."""

    def __init__(self):
        self._uses = collections.Counter()
        self._recent = collections.deque(maxlen=14)
        self._taken = set()
        big = [shape for shape in shapes.upright() + shapes.whole() if 10 <= len(shape.cards) <= 21]
        self._floors = [floor for floor in map(rooted, big) if floor]

    def propose(self, style, size, rng):
        drafts = [getattr(self, style)(rng) for _ in range(TRIES)]
        fresh = [layout for layout in drafts if layout and self._identity(layout) not in self._taken]
        return sorted(fresh, key=lambda layout: self._cost(layout, size))

    def accept(self, layout):
        self._taken.add(self._identity(layout))
        self._uses.update(layout.shapes)
        self._recent.extend(shape.family for shape in layout.shapes)

    def picture(self, rng):
        shape = rng.choice(shapes.whole())
        return picture(shape) if shape.open_count >= 3 and shape.most_open <= MOST_OPEN else None

    def twins(self, rng):
        return self._symmetric(None, self._flanks(1, rng), rng)

    def triptych(self, rng):
        return self._symmetric(rng.choice(shapes.upright()), self._flanks(1, rng), rng)

    def quartet(self, rng):
        return self._symmetric(None, self._flanks(2, rng), rng)

    def quintet(self, rng):
        return self._symmetric(rng.choice(shapes.upright()), self._flanks(2, rng), rng)

    def frieze(self, rng):
        first, second, middle = self._flanks(1, rng) + rng.sample(shapes.upright(), 2)
        if first.open_count + min(second.open_count, middle.open_count) < 4:
            return None
        is_airy = all(shape.most_open * SAFE_WIDTH <= MOST_OPEN * shape.box.width for shape in (first, second, middle))
        layout = frieze([first, second, first, middle, first, second, first])
        return layout if is_airy and bounds(layout.cards).width > 2 * SAFE_WIDTH else None

    def tower(self, rng):
        return tower(rng.sample(self._floors, rng.choice((2, 3))))

    @staticmethod
    def _flanks(count, rng):
        return [rng.choice(rng.choice((shapes.upright(), shapes.sideways()))) for _ in range(count)]

    @staticmethod
    def _symmetric(centre, flanks, rng):
        standing = ([centre] if centre else []) + 2 * flanks
        is_playable = (sum(shape.open_count for shape in standing) in OPEN_AT_START
                       and sum(shape.most_open for shape in standing) <= MOST_OPEN)
        return symmetric(centre, flanks, rng.choice((0, 0, -1, 1))) if is_playable else None

    @staticmethod
    def _identity(layout):
        """Two layouts count as alike when the same families stand in them, in whatever order and size."""
        return layout.shapes[0] if len(layout.piles) == 1 else (layout.mode, frozenset(layout.name.split(" + ")))

    def _cost(self, layout, size):
        box = bounds(layout.cards)
        emptiness = max(0, 1250 - box.width) / 80 + max(0, 480 - box.height) / 50
        staleness = sum(self._uses[shape] + 5 * (shape.family in self._recent) for shape in layout.shapes)
        return abs(len(layout.cards) - size) + emptiness + 2 * staleness / len(layout.shapes)
