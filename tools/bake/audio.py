"""Bakes the tunes and sound effects into Ogg files, or measures the baked ones. docs/sound.md describes the sources."""

import argparse
import math
import re
import tempfile
from pathlib import Path

import recording
from baking import BakeError, cached, digest, fill_folder, in_parallel, run
from effects import read_effects
from recording import measure, perform, seam, sox

MUSIC_LOUDNESS = -24  # dB, over the whole tune.
PEAK_CEILING = -2  # dB. Leaves room for the overshoot that Vorbis adds.
HALL = "pad 0 3 reverb 45 50 80 100 12 -3".split()
ROOM = "pad 0 0.5 reverb 22 60 40 100 0 -8".split()
TRIM_TAIL = "reverse silence 1 0.002 -48d fade 0.05 reverse".split()

# A change to the way of baking must rebake everything.
METHOD = digest(Path(__file__).read_bytes(), Path(recording.__file__).read_bytes())


def close_loop(sound, seconds, folder):
    """Cuts the sound at `seconds` and lays what rings on beyond that over its start."""
    body, tail, loop = (folder / f"{name}.wav" for name in ("body", "tail", "loop"))
    sox(sound, body, "pad", 0, seconds, "trim", 0, seconds)
    sox(sound, tail, "pad", 0, seconds, "trim", seconds, seconds)
    sox("-m", "-v", 1, body, "-v", 1, tail, loop)
    return loop


def encode(sound, gain, target):
    sox(sound, "-C", 4, target, "gain", min(gain, PEAK_CEILING - measure(sound).peak))


def bake_tune(score, target, folder):
    dry, wet = folder / "dry.wav", folder / "wet.wav"
    whole_notes = perform(score, dry)
    top, bottom, beats_a_minute = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", score, re.MULTILINE).groups())
    beats = math.ceil(whole_notes * bottom / top - 0.05)
    sox(dry, wet, "highpass", 35, *HALL)
    loop = close_loop(wet, beats * 60 / beats_a_minute, folder)
    encode(loop, MUSIC_LOUDNESS - measure(loop).average, target)


def bake_effect(effect, target, folder):
    inputs = []
    for index, layer in enumerate(effect.layers):
        raw, level = folder / "raw.wav", folder / f"layer{index}.wav"
        if layer.score:
            perform(layer.score, raw)
            sox(raw, level, "remix", "-", *layer.effects, "norm", layer.gain - 12)
        else:
            sox("-n", *recording.FORMAT, raw, *layer.effects)
            sox(raw, level, "remix", "-", "norm", layer.gain - 12)
        for repeat, start in enumerate(layer.starts):
            placed = folder / f"layer{index}-{repeat}.wav"
            sox(level, placed, "pad", f"{start:.4f}")
            inputs += ["-v", 1, placed]

    mix = folder / "mix.wav"
    sox(*(["-m"] if len(inputs) > 3 else []), *inputs, mix, "highpass", 30, *ROOM, "norm", -6, *TRIM_TAIL)
    if effect.loop:
        mix = close_loop(mix, effect.loop, folder)
    encode(mix, effect.loudness - measure(mix).loudest, target)


def bake(name, how, source):
    def make(target):
        with tempfile.TemporaryDirectory() as folder:
            try:
                how(source, target, Path(folder))
            except BakeError as error:
                raise BakeError(f"{name}: {error}") from None

    return f"{name}.ogg", cached(digest(METHOD, source), ".ogg", make).read_bytes()


def build(options):
    jobs = [(path.stem, bake_tune, path.read_text()) for path in sorted(options.source.glob("music/*.abc"))]
    jobs += [(name, bake_effect, effect) for name, effect in read_effects(options.source / "effects.txt").items()]
    fill_folder(options.target, dict(in_parallel(lambda job: bake(*job), jobs)))


def report(options):
    """The levels of every clip, and for those that repeat, how their ends meet."""
    loops = {path.stem for path in options.source.glob("music/*.abc")}
    loops |= {name for name, effect in read_effects(options.source / "effects.txt").items() if effect.loop}
    print(f"{'clip':40}{'seconds':>9}{'peak':>8}{'loudest':>9}{'average':>9}{'jump':>7}{'level':>7}")
    for path in sorted(options.folder.glob("*.ogg")):
        levels = measure(path)
        line = f"{path.stem:40}{levels.seconds:9.2f}{levels.peak:8.1f}{levels.loudest:9.1f}{levels.average:9.1f}"
        if path.stem in loops:
            join = seam(path)
            line += f"{join.jump:7.1f}{join.level:7.1f}"
        print(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("build", help="bake every clip")
    command.add_argument("source", type=Path)
    command.add_argument("target", type=Path)
    command.set_defaults(run=build)

    command = commands.add_parser("measure", help="list the length and levels of baked clips")
    command.add_argument("folder", type=Path)
    command.add_argument("--source", type=Path, default=Path(__file__).resolve().parents[2] / "data" / "audio",
                         help="the sources, which tell the clips that repeat")
    command.set_defaults(run=report)

    options = parser.parse_args()
    options.run(options)


if __name__ == "__main__":
    run(main)
