"""Fails if a module includes a header from a higher floor, or a system library that belongs to the engine's floor."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
ENGINE_FLOOR = 2
ENGINE_LIBRARIES = re.compile(r"SDL|GLES|EGL|ft2build|freetype|curl")
INCLUDE = re.compile(r'#include (["<])(.+)[">]')
FLOORS = {
    name: int(floor)
    for name, floor in re.findall(r"ottra_module\((\S+)\s+FLOOR (\d)", (ROOT / "CMakeLists.txt").read_text())
}


def floor_of(path):
    """The floor of a path below src/, or None if it lies in no module."""
    modules = [name for name in FLOORS if path.startswith(name + "/")]
    return FLOORS[max(modules, key=len)] if modules else None


def problems(path):
    floor = floor_of(path.relative_to(ROOT / "src").as_posix())
    if floor is None:
        yield 1, "lies in no module of CMakeLists.txt"
        return
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        bracket, header = include.groups()
        if bracket == "<":
            if floor != ENGINE_FLOOR and ENGINE_LIBRARIES.match(header):
                yield number, f"only the engine and the platform layer may include <{header}>"
        elif floor_of(header) is None:
            yield number, f'"{header}" is not a module\'s header; write its path from src/'
        elif floor_of(header) > floor:
            yield number, f'"{header}" lies above floor {floor}; move this class up or give it an interface'


def main():
    sources = sorted(path for path in (ROOT / "src").rglob("*") if path.suffix in (".h", ".cpp"))
    lines = [f"{path.relative_to(ROOT)}:{number}: {text}" for path in sources for number, text in problems(path)]
    if lines:
        sys.exit("\n".join(lines))


if __name__ == "__main__":
    main()
