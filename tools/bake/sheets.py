"""Reads art sheets and renders their sprites. docs/art.md describes the format."""

import copy
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from baking import BakeError, cached, digest

ART = Path(__file__).resolve().parents[2] / "data" / "art"
SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
REFERENCE = re.compile(r"^#(.+)$|url\(#([^)]+)\)")

ET.register_namespace("", SVG[1:-1])


@dataclass
class Sprite:
    name: str
    sheet: Path
    size: tuple  # Design units.
    pixels: tuple
    pivot: tuple  # Fractions of the size, y up.
    border: tuple  # Left, bottom, right, top, in design units.
    document: bytes  # An SVG file that holds this sprite alone.

    def png(self):
        """The path of the rendered picture."""

        def render(path):
            command = ["rsvg-convert", "--unlimited", "--output", str(path)]
            result = subprocess.run(command, input=self.document, capture_output=True)
            if result.returncode != 0:
                raise BakeError(f"{self.sheet}: {self.name}: {result.stderr.decode().strip()}")

        return cached(digest(self.document), ".png", render)


def find_sheets(folder):
    """Every sheet under `folder`, without the kits."""
    paths = [*folder.rglob("*.svg"), *folder.rglob("*.svg.py")]
    return sorted(path for path in paths if not any(part.startswith("_") for part in path.relative_to(folder).parts))


def read_sheet(path):
    root = _parse(path)
    definitions = {}
    _collect_definitions(root, path, definitions, set())
    drawings = root.findall(SVG + "svg")
    if not drawings:
        raise BakeError(f"{path}: no sprite; each is an <svg id=...> directly under the root")
    return [_cut_out(drawing, root, path, definitions) for drawing in drawings]


def _parse(path):
    if path.suffix == ".py":
        environment = dict(os.environ, PYTHONPATH=str(ART / "_kit"), PYTHONHASHSEED="0")
        result = subprocess.run([sys.executable, "-B", str(path)], capture_output=True, env=environment)
        if result.returncode != 0:
            raise BakeError(f"{path}: {result.stderr.decode().strip()}")
        text = result.stdout
    elif path.exists():
        text = path.read_bytes()
    else:
        raise BakeError(f"{path}: no such file")
    try:
        return ET.fromstring(text)
    except ET.ParseError as error:
        raise BakeError(f"{path}: {error}") from None


def _collect_definitions(root, path, definitions, included):
    """Gathers every element with an id. A file's own ids win over those of the kits that it includes."""
    for parent in list(root.iter()):
        for include in parent.findall(INCLUDE):
            parent.remove(include)
            kit = (path.parent / include.get("href")).resolve()
            if kit not in included:
                included.add(kit)
                _collect_definitions(_parse(kit), kit, definitions, included)
    definitions.update((element.get("id"), element) for element in root.iter() if element.get("id"))


def _references(element):
    for node in element.iter():
        for key, value in node.attrib.items():
            for link, paint in REFERENCE.findall(value):
                if paint or key.endswith("href"):
                    yield paint or link


def _needed_definitions(drawing, definitions, where):
    """Only what the drawing uses goes into its document, so that editing a kit rebakes only what changed."""
    needed = []
    known = {node.get("id") for node in drawing.iter()}
    waiting = [drawing]
    while waiting:
        for name in _references(waiting.pop()):
            if name in known:
                continue
            if name not in definitions:
                raise BakeError(f"{where}: nothing is defined as #{name}")
            element = definitions[name]
            known.update(node.get("id") for node in element.iter())
            needed.append(element)
            waiting.append(element)
    return needed


def _cut_out(drawing, root, path, definitions):
    name = drawing.get("id")
    if not (name and drawing.get("width") and drawing.get("height")):
        raise BakeError(f"{path}: a sprite needs an id, a width and a height ({drawing.attrib})")

    def numbers(key, default):
        return tuple(map(float, drawing.get(key, root.get(key, default)).split()))

    size = (float(drawing.get("width")), float(drawing.get("height")))
    (density,) = numbers("data-density", "1")
    pixels = tuple(max(1, round(side * density)) for side in size)

    document = ET.Element(SVG + "svg", {key: value for key, value in drawing.items() if key not in ("id", "x", "y")})
    document.set("viewBox", drawing.get("viewBox", f"0 0 {size[0]} {size[1]}"))
    document.set("width", str(pixels[0]))
    document.set("height", str(pixels[1]))
    shared = ET.SubElement(document, SVG + "defs")
    shared.extend(copy.copy(element) for element in _needed_definitions(drawing, definitions, f"{path}: {name}"))
    document.extend(drawing)

    pivot = numbers("data-pivot", "0.5 0.5")
    return Sprite(name, path, size, pixels, pivot, numbers("data-border", "0 0 0 0"), ET.tostring(document))
