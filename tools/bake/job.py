"""What a kind of content hands to the bake: jobs, and errors that name their file."""

from pathlib import Path
from typing import Callable, NamedTuple, Sequence


class BakeError(Exception):
    """A fault in a content source, reported as one line without a trace."""

    def __init__(self, path, reason):
        super().__init__(path, reason)

    def __str__(self):
        return "{}: {}".format(*self.args)


class Job(NamedTuple):
    """One piece of work, redone when `source`, a file in `inputs` or the kind's module changes.

    `action(source)` runs in a worker process, so it is a module-level function. It returns the files
    to write as {name inside the kind's output folder: bytes}.
    """

    source: Path
    action: Callable[[Path], dict[str, bytes]]
    inputs: Sequence[Path] = ()


def find_sources(folder, pattern="*"):
    """The files below `folder` that match, in a stable order, without hidden files and caches."""
    return sorted(
        path
        for path in folder.rglob(pattern)
        if not path.name.startswith(".") and path.parent.name != "__pycache__" and path.is_file()
    )


def by_name(paths):
    """{file name without extension: path}. Resources are found by name alone, so each must be unique."""
    named = {}
    for path in paths:
        if named.setdefault(path.stem, path) != path:
            raise BakeError(path, f"has the same name as {named[path.stem]}")
    return named
