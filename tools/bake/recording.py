"""The programs that make sound: abc2midi, fluidsynth and sox."""

import re
import subprocess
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
