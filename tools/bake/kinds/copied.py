"""The kinds that the game reads as they are written. JSON is checked on the way."""

import json

from job import BakeError, Job, find_sources


def jobs(folder):
    return [Job(path, copy) for path in find_sources(folder)]


def copy(path):
    data = path.read_bytes()
    if path.suffix == ".json":
        try:
            json.loads(data)
        except ValueError as error:
            raise BakeError(path, error) from None
    return {path.name: data}
