"""Fails on an include that points up the layers, or on a machine library used outside the engine."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)', re.MULTILINE)
ENGINE_ONLY = re.compile(r"SDL|GLES|EGL|recastnavigation|Detour|Recast|ft2build|freetype|curl/|sqlite3")


def layer_heights():
    """Maps each folder of src/ to its layer's place in CMakeLists.txt."""
    layers = re.findall(r"^nerilo_layer\(\w+ FOLDERS ([a-z_ ]+)", (ROOT / "CMakeLists.txt").read_text(), re.MULTILINE)
    return {folder: height for height, folders in enumerate(layers) for folder in folders.split()}


def problems(file, heights):
    folder = file.relative_to(ROOT / "src").parts[0]
    for quote, header in INCLUDE.findall(file.read_text()):
        top = header.split("/")[0]
        if quote == "<":
            if folder != "engine" and ENGINE_ONLY.match(header):
                yield f"only engine/ may include <{header}>"
        elif top != "generated" and top not in heights:
            yield f'"{header}" does not start at src/'
        elif heights.get(top, 0) > heights[folder]:
            yield f'"{header}" lies in a layer above {folder}/'


def main():
    heights = layer_heights()
    files = sorted(file for file in (ROOT / "src").rglob("*") if file.suffix in (".h", ".cpp"))
    found = [f"{file.relative_to(ROOT)}: {problem}" for file in files for problem in problems(file, heights)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
