"""Models. Each program directly in the folder has a `models()` that yields (name, Model), and each of those
becomes NAME.glb. What the programs share lies in parts/. A .glb file is taken as it is."""

import re
import runpy
import sys
from pathlib import Path

from job import BakeError, Job, find_sources

KIT = Path(__file__).parent.parent / "model_kit"
PARTS_IMPORT = re.compile(r"^from parts(?:\.(\w+) import .*| import (.*))$", re.MULTILINE)


def jobs(folder):
    kit = find_sources(KIT, "*.py")
    programs = [
        Job(path, run_program, [*kit, *sorted(parts_used(path, folder))]) for path in sorted(folder.glob("*.py"))
    ]
    return programs + [Job(path, copy_export) for path in find_sources(folder, "*.glb")]


def parts_used(program, folder):
    """The files of parts/ that the program imports, directly or through one another."""
    found, waiting = set(), [program]
    while waiting:
        for module, modules in PARTS_IMPORT.findall(waiting.pop().read_text()):
            paths = {folder / "parts" / f"{name.strip()}.py" for name in (module or modules).split(",")}
            waiting += paths - found
            found |= paths
    return found


def run_program(path):
    from model_kit.glb import encode

    if str(path.parent) not in sys.path:
        sys.path.append(str(path.parent))
    program = runpy.run_path(str(path))
    if "models" not in program:
        raise BakeError(path, "has no function models()")
    return {f"{name}.glb": encode(model) for name, model in program["models"]()}


def copy_export(path):
    return {path.name: path.read_bytes()}
