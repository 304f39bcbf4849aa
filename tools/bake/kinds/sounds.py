"""Sounds: NAME.py is a program whose `compose()` returns stereo samples; a recording is copied."""

import runpy
from pathlib import Path

from job import Job, by_name, find_sources
from kinds.copied import copy

KIT = Path(__file__).parent.parent / "sound_kit"


def jobs(folder):
    kit = find_sources(KIT, "*.py")
    sources = by_name(find_sources(folder)).values()
    return [Job(path, bake_sound, kit) if path.suffix == ".py" else Job(path, copy) for path in sources]


def bake_sound(path):
    from sound_kit import files

    extension, data = files.encode(path, runpy.run_path(str(path))["compose"]())
    return {path.stem + extension: data}
