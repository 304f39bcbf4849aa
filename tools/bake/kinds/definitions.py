"""The game's tables: the Python package in the folder, joined into Definitions.json."""

import importlib.util
import json
import sys

from job import Job, find_sources

PACKAGE = "game_definitions"


def jobs(folder):
    root = folder / "__init__.py"
    return [Job(root, join_tables, find_sources(folder, "*.py"))] if root.is_file() else []


def join_tables(root):
    blueprint = importlib.util.spec_from_file_location(PACKAGE, root)
    package = sys.modules[PACKAGE] = importlib.util.module_from_spec(blueprint)
    blueprint.loader.exec_module(package)
    return {"Definitions.json": json.dumps(package.TABLE, separators=(",", ":"), allow_nan=False).encode()}
