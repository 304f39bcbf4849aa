#!/usr/bin/env python3
"""Bakes content sources into the files that the game reads.

SOURCE/KIND/ is baked to OUTPUT/KIND/ by the module kinds/KIND.py, whose `jobs(folder)` lists the work.
Those modules import numpy and PIL only inside their actions: a bake with nothing to do runs at every build.
"""

import argparse
import importlib
import json
import os
import sys
import traceback
from pathlib import Path

from job import BakeError

COPIED_KINDS = ("animators", "materials", "scenes", "settings", "shaders", "templates")
KINDS_FOLDER = Path(__file__).parent / "kinds"
MANIFEST = ".baked.json"


def find_kinds():
    """{kind: the module that bakes it}"""
    modules = dict.fromkeys(COPIED_KINDS, "copied")
    modules.update((path.stem, path.stem) for path in KINDS_FOLDER.glob("*.py") if path.stem != "copied")
    return {kind: importlib.import_module(f"kinds.{name}") for kind, name in sorted(modules.items())}


def fingerprint(paths):
    return [[path.name, (status := path.stat()).st_mtime_ns, status.st_size] for path in paths]


def plan(source):
    """{key: (kind, job, fingerprint of all that the job reads)}"""
    kinds = find_kinds()
    for folder in source.iterdir() if source.is_dir() else ():
        if folder.is_dir() and folder.name not in kinds:
            raise BakeError(folder, f"is not a kind of content ({', '.join(kinds)})")
    return {
        f"{kind}:{os.path.relpath(job.source, source)}": (
            kind,
            job,
            fingerprint([Path(module.__file__), job.source, *job.inputs]),
        )
        for kind, module in kinds.items()
        for job in module.jobs(source / kind)
    }


def run_job(job):
    """(files, None), or (None, what went wrong)"""
    try:
        return job.action(job.source), None
    except BakeError as error:
        return None, str(error)
    except Exception:  # Models and sounds are programs, and may fail in any way.
        return None, f"{job.source}: {traceback.format_exc()}"


def run_jobs(jobs):
    if len(jobs) < 2:
        return [run_job(job) for job in jobs]
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor() as pool:
        return list(pool.map(run_job, jobs))


def write_file(path, data):
    """Replaces the file in one step, as a running game may be reading it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def read_manifest(output):
    try:
        return json.loads((output / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {}


def is_fresh(entry, inputs, output):
    return entry and entry["inputs"] == inputs and all((output / name).exists() for name in entry["outputs"])


def bake(source, output):
    """Brings `output` up to date. Returns the errors; what failed is tried again by the next bake."""
    planned = plan(source)
    previous = read_manifest(output)
    manifest = {key: previous[key] for key in planned if is_fresh(previous.get(key), planned[key][2], output)}
    owners = {name: planned[key][1].source for key, entry in manifest.items() for name in entry["outputs"]}
    due = {key: work for key, work in planned.items() if key not in manifest}

    errors = []
    for (key, (kind, job, inputs)), (files, error) in zip(due.items(), run_jobs([w[1] for w in due.values()])):
        files = {f"{kind}/{name}": data for name, data in (files or {}).items()}
        if taken := next((name for name in files if name in owners), None):
            error = f"{job.source}: {taken} is also made from {owners[taken]}"
        if error:
            errors.append(error)
            continue
        for name, data in files.items():
            write_file(output / name, data)
            owners[name] = job.source
        manifest[key] = {"inputs": inputs, "outputs": list(files)}

    for name in {name for entry in previous.values() for name in entry["outputs"]} - owners.keys():
        (output / name).unlink(missing_ok=True)
    if manifest != previous:
        write_file(output / MANIFEST, json.dumps(manifest).encode())
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    try:
        errors = bake(arguments.source.absolute(), arguments.output)
    except (BakeError, OSError) as error:
        errors = [str(error)]
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
