"""What each of the levels is: its size, its style and its special cards."""

import random

import lessons
from document import Level
from layouts import Composer
from specials import QUEST_LEVELS, Dresser, NoRoom

LEVELS = 280
CHAPTER = 20

# The level on which each feature first appears. The tutorial counts on those of the obstacles and table modes.
OBSTACLES = {"leaves": 15, "dove": 22, "changing": 53, "lock": 73, "bomb": 93, "double": 108, "cat": 169}
GIFTS = {"golden": 4, "wild": 7, "extra": 9}
FIRST_FRIEZE, FIRST_TOWER = 33, 128
LESSONS = {*OBSTACLES.values(), FIRST_FRIEZE, FIRST_TOWER}

# The lock and the cat claim their places first; the quest item renumbers the cards and so comes last.
DRESSING_ORDER = ["lock", "cat", "double", "dove", "bomb", "leaves", "changing", "wild", "golden", "extra", "quest"]
# On a moving table a partner, a key or a gift could come free out of view.
TRAVELLING = {"leaves", "changing", "bomb", "double"}

# A chapter is four waves, each higher than the last: the cards above or below the chapter's usual number,
WAVES = [-7, -4, -1, 2, -6, -3, 0, 3, 5, -4, -1, 2, 4, 7, -5, -1, 2, 5, 7, 9]
# and how many kinds of obstacle lie among them.
OBSTACLE_COUNTS = [0, 1, 1, 2, 0, 1, 1, 1, 2, 0, 1, 1, 2, 2, 0, 1, 2, 1, 2, 3]
STYLES = ["twins", "triptych", "picture", "triptych", "triptych", "picture", "quartet", "triptych", "picture", "triptych",
          "picture", "triptych", "quintet", "triptych", "twins", "picture", "triptych", "quartet", "triptych", "triptych"]

# Levels that looked weak on the contact sheets, and how many of the composer's proposals to pass over for them.
REDONE = {}
# Levels that the bot won least often at karma +3 (ottra-sim), and the draws they get beyond talon_count's.
EXTRA_DRAWS = {36: 1, 62: 1, 98: 1, 103: 1}


def size_of(number):
    usual = min(15 + number / 2.5, 23 + number / 30, 30)
    return max(11, round(usual + WAVES[(number - 1) % CHAPTER] * min(1, 0.4 + number / 60)))


def style_of(number):
    place = (number - 1) % CHAPTER + 1
    if number in (FIRST_FRIEZE, FIRST_FRIEZE + 3) or (number > FIRST_FRIEZE and place in (7, 19) and number not in LESSONS):
        return "frieze"
    if number in (FIRST_TOWER, FIRST_TOWER + 3) or (number > FIRST_TOWER and place in (4, 14)):
        return "tower"
    return "triptych" if number in LESSONS else STYLES[place - 1]


def talon_count(cards):
    """About one draw for every two cards, one or two for each leaves (sweeping them takes a card, and often breaks a run), three for each climb to
    the next table (its first cards seldom fit the pile) and a few to spare."""
    dealt = sum(card.kind in ("NORMAL", "DOUBLE_NOMINAL", "CHANGE_NOMINAL") for card in cards)
    leaves = sum(attachment["type"] == "LEAVES" for card in cards for attachment in card.attachments)
    ladders = sum(card.kind == "LADDER" for card in cards)
    return round(0.4 * dealt + 1.5 * leaves) + 3 * ladders + 6


class Campaign:
    """Makes the levels in order, since each avoids what those before it have used."""

    def __init__(self):
        self._composer = Composer()
        self._last_seen = {}

    def levels(self):
        for number in range(1, LEVELS + 1):
            yield number, lessons.FIXED[number]() if number in lessons.FIXED else self._compose(number)

    def _features(self, number, style):
        if new := [name for name, first in (OBSTACLES | GIFTS).items() if first == number]:
            return new
        if number in LESSONS:
            return []

        def longest_unseen(features):
            # A feature that has just been taught comes round again before the others.
            known = [name for name, first in features.items() if first < number and self._suits(name, style)]
            return sorted(known, key=lambda name: (number - features[name] > 4, self._last_seen[name]))

        obstacles = longest_unseen(OBSTACLES)
        # While few kinds are known, some levels go without.
        rested = [name for name in obstacles if number - self._last_seen[name] > 1]
        features = rested[:OBSTACLE_COUNTS[(number - 1) % CHAPTER]]
        if {"lock", "cat"} <= set(features):
            features.remove("cat")
        if number % 3 == 0:
            features += longest_unseen(GIFTS)[:1]
        return features + ["quest"] * (number in QUEST_LEVELS)

    @staticmethod
    def _suits(feature, style):
        if style in ("frieze", "tower"):
            return feature in TRAVELLING
        return feature not in ("lock", "cat") or style == "triptych"

    def _compose(self, number):
        rng = random.Random(number)
        style = style_of(number)
        features = sorted(self._features(number, style), key=DRESSING_ORDER.index)
        size = size_of(number) + {"frieze": 16, "tower": 10}.get(style, 0) - 4 * (number in LESSONS)
        to_pass_over = REDONE.get(number, 0)
        for _ in range(20):
            for layout in self._composer.propose(style, size, rng)[:40]:
                cards = self._dress(layout, features, number, rng)
                if cards and (to_pass_over := to_pass_over - 1) < 0:
                    self._composer.accept(layout)
                    self._last_seen |= dict.fromkeys(features, number)
                    return Level(layout.name, cards, talon_count(cards) + EXTRA_DRAWS.get(number, 0), layout.mode)
        raise ValueError(f"level {number}: no {style} has room for {', '.join(features)}")

    @staticmethod
    def _dress(layout, features, number, rng):
        dresser = Dresser(layout, number, number in LESSONS, rng)
        try:
            for feature in features:
                getattr(dresser, feature)()
            return dresser.finish()
        except NoRoom:
            return None
