"""Reads the table of sound effects. Its format is described at its top."""

import math
import re
from dataclasses import dataclass, field

from baking import BakeError

# General MIDI programs.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "trumpet": 56, "horn": 60, "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108,
    "woodblock": 115,
}

HEADING = re.compile(r"\[(.+)\] +(-[\d.]+)(?: +loop +([\d.]+))?")
REPEATS = re.compile(r"([\d.]+?)\.\.([\d.]+)/(\d+)(~?)")


@dataclass
class Layer:
    starts: list  # Seconds.
    gain: float  # dB.
    score: str  # Empty when sox makes the sound.
    effects: list  # Arguments for sox.


@dataclass
class Effect:
    loudness: float  # dB.
    loop: float  # Seconds; 0 for a sound that plays once.
    layers: list = field(default_factory=list)


def read_effects(path):
    """A dictionary from clip name to Effect."""
    effects, current = {}, None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            if heading := HEADING.fullmatch(line):
                name, loudness, loop = heading.groups()
                if name in effects:
                    raise ValueError(f"{name} is defined twice")
                current = effects[name] = Effect(float(loudness), float(loop or 0))
            elif current:
                current.layers.append(_read_layer(line))
            else:
                raise ValueError("a layer needs a [name] above it")
        except ValueError as error:
            raise BakeError(f"{path}:{number}: {error}") from None
    return effects


def _read_layer(line):
    start, gain, source, rest = line.split(maxsplit=3)
    if source == "synth":
        return Layer(_read_starts(start), float(gain), "", [source, *rest.split()])
    if source not in INSTRUMENTS:
        raise ValueError(f"no instrument is called {source}; there are {', '.join(INSTRUMENTS)}")
    notes, _, effects = rest.partition("|")
    score = f"X:1\nM:none\nL:1/32\nQ:1/4=120\nK:C\n%%MIDI program {INSTRUMENTS[source]}\n{notes} z24\n"
    return Layer(_read_starts(start), float(gain), score, effects.split())


def _read_starts(text):
    repeats = REPEATS.fullmatch(text)
    if not repeats:
        return [float(text)]
    first, last, count = float(repeats[1]), float(repeats[2]), int(repeats[3])
    shares = [index / max(1, count - 1) for index in range(count)]
    if repeats[4]:
        shares = [math.asin(share) * 2 / math.pi for share in shares]
    return [first + (last - first) * share for share in shares]
