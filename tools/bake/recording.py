"""The programs that make sound: abc2midi, fluidsynth and sox."""

import math
import re
import subprocess
from array import array
from typing import NamedTuple

from baking import BakeError

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
FORMAT = ("-r", RATE, "-e", "floating-point", "-b", 32)


class Levels(NamedTuple):
    """In dB below full scale."""

    seconds: float
    peak: float
    loudest: float  # The loudest tenth of a second.
    average: float


def _call(*command):
    result = subprocess.run(list(map(str, command)), capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {output.strip()}")
    return output


def sox(*arguments):
    """Runs sox with its noise made repeatable."""
    return _call("sox", "-R", *arguments)


def measure(sound):
    def read(output, label):
        return float(re.search(rf"^{label} +(\S+)", output, re.MULTILINE).group(1))

    whole = sox(sound, "-n", "stats")
    # Padded, so that the window also passes over a sound that is shorter than it.
    windowed = sox(sound, "-n", "pad", 0.6, 0.2, "stats", "-w", 0.1)
    return Levels(read(whole, "Length s"), read(whole, "Pk lev dB"), read(windowed, "RMS Pk dB"),
                  read(whole, "RMS lev dB"))


class Seam(NamedTuple):
    """How the end of a sound meets its start when it repeats, in dB."""

    jump: float  # The step from the last sample to the first, against the largest step within 10 ms of the join.
    level: float  # The loudness of the first half second, against that of the last.


def seam(sound):
    def samples(*trim):
        raw = subprocess.run(["sox", str(sound), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-",
                              "trim", *map(str, trim)], capture_output=True, check=True).stdout
        return array("f", raw)

    def decibels(value):
        return 20 * math.log10(max(value, 1e-9))

    def rms(values):
        return math.sqrt(sum(value * value for value in values) / max(1, len(values)))

    window = RATE // 100
    head, tail = samples(0, 0.5), samples("-0.5")
    steps = [abs(b - a) for part in (tail[-window:], head[:window]) for a, b in zip(part, part[1:])]
    return Seam(decibels(abs(head[0] - tail[-1])) - decibels(max(steps)), decibels(rms(head)) - decibels(rms(tail)))


def perform(score, target):
    """Plays an ABC score into a WAV file, without reverberation. Returns its length in whole notes."""
    text, midi = target.with_suffix(".abc"), target.with_suffix(".mid")
    text.write_text(score)
    complaints = re.findall(r"^(?:Error|Warning).*", _call("abc2midi", text, "-o", midi), re.MULTILINE)
    if complaints:
        raise BakeError("\n".join(complaints))
    _call("fluidsynth", "-ni", "-R", 0, "-C", 0, "-g", 0.4, "-r", RATE, "-O", "float", "-o",
          "synth.dynamic-sample-loading=1", "-F", target, SOUND_FONT, midi)

    # The listing has a header that ends with the ticks in a quarter note, then "start end ..." for each note.
    header, *notes = (row.split() for row in _call("midi2abc", midi, "-midigram").splitlines())
    return max(int(note[1]) for note in notes if len(note) == 6) / int(header[-1]) / 4
