"""What the baking steps share: a cache keyed by content, and writes that leave unchanged files alone."""

import hashlib
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ottra-bake"


class BakeError(Exception):
    """A fault in the source data. The text names the file."""


def digest(*ingredients):
    """One key for a list of texts and byte strings."""
    state = hashlib.sha256()
    for ingredient in ingredients:
        state.update(ingredient if isinstance(ingredient, bytes) else str(ingredient).encode())
        state.update(b"\0")
    return state.hexdigest()[:32]


def cached(key, suffix, make):
    """The path of the file for `key`. If there is none yet, `make(path)` writes it."""
    path = CACHE / (key + suffix)
    if not path.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            fresh = Path(folder) / path.name
            make(fresh)
            fresh.replace(path)
    return path


def in_parallel(work, items, jobs=None):
    """`work` on each item, `jobs` at once: by default $OTTRA_BAKE_JOBS, or as many as there are processors."""
    with ThreadPoolExecutor(jobs or int(os.environ.get("OTTRA_BAKE_JOBS") or os.cpu_count())) as pool:
        return list(pool.map(work, items))


def fill_folder(folder, files):
    """Makes `folder` hold exactly `files`, a dictionary from name to bytes."""
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.iterdir():
        if path.name not in files:
            path.unlink()
    for name, content in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.write_bytes(content)


def run(main):
    try:
        main()
    except BakeError as error:
        sys.exit(f"error: {error}")
