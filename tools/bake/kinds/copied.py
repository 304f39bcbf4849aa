"""The kinds that the game reads as they are written. JSON, which may have // comments, is checked on the way."""

import json
import re

from job import BakeError, Job, find_sources

TEXT_OR_COMMENT = re.compile(rb'("(?:\\.|[^"\\])*")|//.*')


def jobs(folder):
    return [Job(path, copy) for path in find_sources(folder)]


def copy(path):
    data = path.read_bytes()
    if path.suffix == ".json":
        try:
            json.loads(TEXT_OR_COMMENT.sub(rb"\1", data))
        except ValueError as error:
            raise BakeError(path, error) from None
    return {path.name: data}
