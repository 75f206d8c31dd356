"""Merges each language's topic files, data/strings/<code>/*.xml, into the one table strings_<code>.xml."""

import argparse
import xml.etree.ElementTree as ET
from pathlib import Path

from baking import BakeError, fill_folder, run


def merge(language):
    table = ET.Element("Stringlist")
    origins = {}
    for path in sorted(language.glob("*.xml")):
        try:
            texts = ET.parse(path).getroot()
        except ET.ParseError as error:
            raise BakeError(f"{path}: {error}") from None
        for text in texts:
            name = text.get("id")
            if text.tag != "Text" or not name or not text.get("value"):
                raise BakeError(f"{path}: expected a <Text> with an id and a value, not {text.tag} {text.attrib}")
            if name in origins:
                raise BakeError(f"{path}: {name} is also in {origins[name]}")
            origins[name] = path
            table.append(text)
    return ET.tostring(table, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=["build"])
    parser.add_argument("source", type=Path)
    parser.add_argument("target", type=Path)
    options = parser.parse_args()
    languages = sorted(options.source.glob("*/"))
    fill_folder(options.target, {f"strings_{language.name}.xml": merge(language) for language in languages})


if __name__ == "__main__":
    run(main)
