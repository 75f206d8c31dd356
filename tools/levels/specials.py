"""Puts special cards into a layout, in mirrored pairs where it can, and never so that the level cannot be cleared."""

from dataclasses import replace

import shapes
from geometry import CLEAR_GAP, Card, Cover, bounds, gap, moved, overlap
from layouts import TABLE_HEIGHT

FACES = ["A", *map(str, range(2, 11)), "J", "Q", "K"]
SUITS = ["HEART", "DIAMOND", "CLOVER", "PIKE"]
DOUBLES = [f"{colour}_{faces}" for colour in ("BLACK", "RED") for faces in ("AK", "KQ", "QJ")]
QUEST_ITEMS = ["OTTRA_MERIVALE_PORTRET", "BIRD_BAS_RELIEF", *(f"ITEM_{number}" for number in range(3, 31))]
# The level that carries each of those quest items, in the same order: every tenth level, and two more in the last
# chapter, whose exhibits come on show closer together, so that every item is found.
QUEST_LEVELS = [*range(10, 261, 10), 265, 270, 275, 280]
SELF_TAKING = {"WILD", "GOLDEN", "CARDS_TO_TALON", "LADDER", "QUEST_ITEM"}

BOMB_STEPS = (16, 18, 20)
LESSON_BOMB_STEPS = 20
# A scrolling table shows a bomb long before the cards beside it can be reached.
SCROLLING_BOMB_EXTRA_STEPS = 8
LESSON_CLEW_REACH = 190  # The cat's lesson shows the cat and a clew through one hole in the dark.
LOCK_MARGIN = 10
LEAST_OPEN = 3  # Ordinary cards that are free at the start, whatever else lies on the table.


class NoRoom(Exception):
    """The layout has no good place for a special card."""


class Dresser:
    """Each public method adds one feature. On a lesson's level it is put where the tutorial can point at it at once."""

    def __init__(self, layout, number, is_lesson, rng):
        self.cards = list(layout.cards)
        self._layout, self._number, self._is_lesson, self._rng = layout, number, is_lesson, rng
        self._cover = Cover(self.cards)

    def finish(self):
        cover = Cover(self.cards)
        free = [self.cards[index] for index in cover.open]
        if not cover.is_clear or sum(card.is_plain for card in free) < LEAST_OPEN:
            raise NoRoom
        if any(card.kind in SELF_TAKING for card in free):
            raise NoRoom
        return self.cards

    def leaves(self):
        for _ in range(1 if self._is_lesson else self._helpings()):
            self._attach(self._pick(self._in_view()), {"type": "LEAVES"})

    def bomb(self):
        steps = LESSON_BOMB_STEPS if self._is_lesson else self._rng.choice(BOMB_STEPS)
        if self._layout.mode == "SCROLLING_TO_RIGHT":
            steps += SCROLLING_BOMB_EXTRA_STEPS
        self._attach(self._pick(self._in_view(), most=1 if self._is_lesson else 2), {"type": "BOMB", "steps_count": steps})

    def changing(self):
        for _ in range(1 if self._is_lesson else self._helpings()):
            for index, is_up in zip(self._pick(self._in_view()), (True, False)):
                self._become(index, "CHANGE_NOMINAL", is_up=is_up)

    def double(self):
        def keeps_its_place(index):
            # The larger card must not come to touch anything new.
            grown = replace(self.cards[index], kind="DOUBLE_NOMINAL")
            others = self.cards[:index] + self.cards[index + 1:]
            return self._fits(grown) and all(overlap(grown, other) < -8 * CLEAR_GAP or overlap(self.cards[index], other) > 0
                                             for other in others)

        for index in self._pick(filter(keeps_its_place, self._in_view())):
            self._become(index, "DOUBLE_NOMINAL", nominal=self._rng.choice(DOUBLES))

    def dove(self):
        if self._is_lesson:
            dove = self._pick(self._cover.open, most=1)[0]
            letter = self._pick([index for index in self._depth(1, 2) if dove not in self._cover.above[index]], most=1)[0]
        else:
            dove, letter = self._pick(self._depth(0, 5), least=2)
            if dove in self._cover.above[letter] or letter in self._cover.above[dove]:
                raise NoRoom
        self._become(dove, "DOVE")
        self._become(letter, "LETTER", is_back=True)

    def wild(self):
        self._become(self._pick(self._gift_places(), most=1)[0], "WILD")

    def golden(self):
        self._become(self._pick(self._gift_places(), most=1)[0], "GOLDEN", face=self._rng.choice(FACES))

    def extra(self):
        for index in self._pick(self._gift_places()):
            self._become(index, "CARDS_TO_TALON", cards_count=self._rng.choice((2, 3)))

    def quest(self):
        """Comes last, since it goes under everything else."""
        x, y = bounds([self.cards[index] for index in self._layout.piles[0]]).centre
        item = Card(x, y, kind="QUEST_ITEM", part={"item": QUEST_ITEMS[QUEST_LEVELS.index(self._number)]})
        if not shapes.fits([item]):
            raise NoRoom
        self.cards.insert(0, item)

    def cat(self):
        perches = [index for index in self._cover.open
                   if len(self._cover.below(index)) >= 2 and abs(self.cards[index].rot) < 1 and abs(self.cards[index].x) < 1]
        cat = self._pick(perches)[0]
        within_reach = [index for index in self._depth(0, 4) if index != cat and cat not in self._cover.above[index]]
        if self._is_lesson:
            within_reach = [index for index in self._cover.open if index != cat and self._apart(index, cat) < LESSON_CLEW_REACH]
        clews = 0
        for _ in range(1 if self._is_lesson else self._helpings()):
            carriers = self._pick(within_reach, least=2)
            self._attach(carriers, {"type": "CAT_CLEW", "cat_id": 1})
            clews += len(carriers)
        self._become(cat, "CAT", cat_id=1, needed_clews_count=clews)

    def lock(self):
        """Shuts the middle shape away. Its area stands in the list as a card of its own, as it will in play."""
        piles = self._layout.piles
        if len(piles) % 2 == 0 or len(piles) == 1 or len(piles[0]) > len(self.cards) / 2:
            raise NoRoom
        box = bounds([self.cards[index] for index in piles[0]])
        size = (round(box.width) + 2 * LOCK_MARGIN, min(round(box.height) + 2 * LOCK_MARGIN, 596))
        area = Card(*box.centre, kind="LOCKED_AREA", part={"size": size})
        if size[0] < 280 or not shapes.fits([area]) or gap([area], self.cards[piles[0].stop:]) < LOCK_MARGIN:
            raise NoRoom
        self.cards += [area, Card(*box.centre, kind="LOCK", part={"size": size, "parts": self._lock_parts()})]
        self._cover = Cover(self.cards)

    def _lock_parts(self):
        colours = [{"type": "COLOR", "color": colour} for colour in ("RED", "BLACK")]
        suits = [{"type": "SUIT", "suit": suit} for suit in self._rng.sample(SUITS, 3)]
        face = [{"type": "FACE", "face": self._rng.choice(FACES)}]
        return colours if self._is_lesson else self._rng.choice((colours + suits[:1], suits[:2], suits, colours[:1] + face))

    def _helpings(self):
        return self._rng.choice((1, 2)) if len(self.cards) >= 26 else 1

    def _depth(self, least, most):
        """The cards that have so many others on top of them."""
        return [index for index, above in enumerate(self._cover.above) if least <= len(above) <= most]

    def _in_view(self):
        return self._cover.open if self._is_lesson else self._depth(0, 6)

    def _gift_places(self):
        """Covered, but soon reached, and not on or under another card that takes itself."""
        gifts = [card for card in self.cards if card.kind in SELF_TAKING]
        return [index for index in self._depth(1, 6) if all(overlap(self.cards[index], gift) < 0 for gift in gifts)]

    def _pick(self, indices, least=1, most=2):
        """One of the plain cards among `indices` with its mirror image; for a single card, one on the axis if possible."""
        plain = [index for index in indices if self.cards[index].is_plain]
        axis = bounds(self._layout.cards).centre[0]
        groups = [[index] + [other for other in plain if other != index and self._mirrors(index, other, axis)][:1]
                  for index in plain]
        groups = [group for group in groups if len(group) >= least]
        if not groups:
            raise NoRoom
        return self._rng.choice([group for group in groups if len(group) <= most] or groups)[:most]

    def _mirrors(self, index, other, axis):
        a, b = self.cards[index], self.cards[other]
        return abs(a.x - axis) > 1 and abs(a.x + b.x - 2 * axis) < 1 and abs(a.y - b.y) < 1

    def _apart(self, index, other):
        return abs(complex(self.cards[index].x - self.cards[other].x, self.cards[index].y - self.cards[other].y))

    def _fits(self, card):
        dx = card.x if self._layout.mode == "SCROLLING_TO_RIGHT" else 0
        return shapes.fits(moved([card], -dx, -round(card.y / TABLE_HEIGHT) * TABLE_HEIGHT))

    def _attach(self, indices, attachment):
        for index in indices:
            self.cards[index] = replace(self.cards[index], attachments=(attachment,))

    def _become(self, index, kind, **part):
        self.cards[index] = replace(self.cards[index], kind=kind, part=part)
