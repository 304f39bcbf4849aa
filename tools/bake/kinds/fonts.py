"""The two typefaces, taken from the system's font packages."""

from pathlib import Path

from job import BakeError, Job
from kinds.copied import copy

PACKAGES = {
    "fonts-comfortaa": Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"),
    "fonts-manrope": Path("/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"),
}


def jobs(_folder):
    for package, path in PACKAGES.items():
        if not path.exists():
            raise BakeError(path, f"is missing; install {package}")
        yield Job(path, copy)
