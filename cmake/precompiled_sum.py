#!/usr/bin/env python3
"""Builds a precompiled header, then writes the checksum that ccache reads in its place ("<pch>.sum").

A precompiled header holds the absolute paths of its build folder and checkout, so the same header built in two
clones differs byte for byte, and ccache, which hashes it into the key of every file compiled with it, would never
share a result between them. The checksum stands for what decides the header's meaning instead: the compile command
and the content of every file that went into it, with the checkout's and the build folder's paths taken out.

Usage: precompiled_sum.py SOURCE_DIR BINARY_DIR COMMAND...   (the compile command, launcher included)
"""

import hashlib
import os
import subprocess
import sys


def argument_after(arguments, flag):
    return arguments[arguments.index(flag) + 1] if flag in arguments else None


def depended_files(depfile):
    """The prerequisites of a make rule written by the compiler, in order."""
    with open(depfile, encoding="utf-8") as rules:
        text = rules.read().replace("\\\n", " ")
    files = []
    for line in text.splitlines():
        _, _, prerequisites = line.partition(": ")
        word = ""
        for part in prerequisites.split(" "):
            if part.endswith("\\"):  # An escaped blank within a name.
                word += part[:-1] + " "
                continue
            word += part
            if word:
                files.append(word)
            word = ""
    return files


def main():
    source_dir, binary_dir, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    output = argument_after(command, "-o")
    depfile = argument_after(command, "-MF")
    is_header = output is not None and output.endswith(".pch") and depfile is not None
    if is_header and os.path.exists(output + ".sum"):
        os.remove(output + ".sum")  # Until the new header is there: no checksum rather than a stale one.
    result = subprocess.run(command, check=False)
    if result.returncode != 0 or not is_header:
        return result.returncode

    def neutral(text):
        return text.replace(binary_dir, "<build>").replace(source_dir, "<source>")

    digest = hashlib.sha256()
    for argument in command:
        digest.update(neutral(argument).encode() + b"\0")
    for name in depended_files(depfile):
        path = os.path.abspath(name)
        digest.update(neutral(path).encode() + b"\0")
        with open(path, "rb") as file:
            digest.update(neutral(file.read().decode("utf-8", "surrogateescape")).encode("utf-8", "surrogateescape"))
    unfinished = output + ".sum.part"
    with open(unfinished, "w", encoding="utf-8") as checksum:
        checksum.write(digest.hexdigest() + "\n")
    os.replace(unfinished, output + ".sum")
    return 0


if __name__ == "__main__":
    sys.exit(main())
