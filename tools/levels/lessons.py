"""The first levels, whose faces are fixed so that the tutorial's story comes true."""

from dataclasses import replace

from document import Level
from geometry import bent, centred, moved, turned
from motifs import peak
from strokes import both, rows

SUITS = ["HEART", "PIKE", "DIAMOND", "CLOVER"]


def deck(faces):
    return [{"face": face, "suit": SUITS[index % 4]} for index, face in enumerate(faces.split())]


def dealt(cards, faces):
    """Fixes the faces of the cards, bottom layer first. A "U" leaves a card to the deal."""
    return [card if part["face"] == "U" else replace(card, part=part) for card, part in zip(cards, deck(faces), strict=True)]


def first():
    """One run from 3 up to jack with no draw. Every face occurs once, so there is never a wrong card to take."""
    peaks = moved(turned(peak(2), 12), -380, -40) + moved(peak(2), 0, 10) + moved(turned(peak(2), -12), 380, -40)
    return Level("first steps", centred(dealt(peaks, "5 3 4  8 6 7  J 9 10")), 1, talon=deck("2"))


def second():
    """4 to 7, then a dead end, where the drawn 8 fits nothing either and the lesson says to draw once more; then from
    the ace down. The 8 fits the 7 for as long as the 7 lies, so a draw while a card fits never meets a second dead end,
    and the undo lesson takes such a draw back."""
    flanks = both((500, -120, -20), (340, -70, -10))
    return Level("the first draw", centred(dealt(flanks + peak(3), "7 4 6 5  8  10 9  K Q J")), 3, talon=deck("3 8 A"))


def combo():
    """A run of seven along the front row. Nothing that it uncovers fits, so it ends with a draw."""
    hill = bent(rows((5, 6, 7), 95, 158), 1500)
    return Level("a long run", centred(dealt(hill, "U U U U U  Q K J Q K J  3 4 5 6 7 8 9")), 14, talon=deck("2"))


FIXED = {1: first, 2: second, 5: combo}
