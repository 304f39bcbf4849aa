"""Reads SVG sprites, lends them the drawings that they share, and rasterises them.

A file whose name starts with "_" is a library: its <style> applies to every sprite, and any sprite may
refer to its elements by id. Every other file is a sprite, which others may <use> by its name.
"""

import io
import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image

from job import BakeError, by_name, find_sources

SVG = "{http://www.w3.org/2000/svg}"
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')
DEFAULT_SCALE = 2 / 3  # One texel per pixel in a window 1080 wide.

ElementTree.register_namespace("", SVG.strip("{}"))


class Sprite(NamedTuple):
    name: str
    image: Image.Image
    size: list[float]
    border: list[float]


class Library:
    """All that the drawings under a folder can borrow from each other."""

    def __init__(self, folder):
        self.sprites = {}
        self._styles = []
        self._shared = {}
        for name, path in by_name(find_sources(folder, "*.svg")).items():
            root = parse(path)
            if name.startswith("_"):
                self._styles += [as_text(style) for style in root.iter(f"{SVG}style")]
                elements = [element for element in root if element.get("id")]
            else:
                self.sprites[name] = path
                elements = [ElementTree.Element(f"{SVG}g", id=name)]
                elements[0].extend(root)
            for element in elements:
                if element.get("id") in self._shared:
                    raise BakeError(path, f"defines #{element.get('id')} a second time")
                self._shared[element.get("id")] = as_text(element)

    def standalone(self, path):
        """The drawing at `path` as one self-contained SVG document."""
        text = as_text(parse(path))
        parts = list(self._styles)
        known = set(re.findall(r'\bid="([\w-]+)"', text))
        wanted = REFERENCE.findall(text + "".join(parts))
        while wanted:
            name = wanted.pop()
            if name in known:
                continue
            if name not in self._shared:
                raise BakeError(path, f"refers to #{name}, which nothing defines")
            parts.append(self._shared[name])
            known.update(re.findall(r'\bid="([\w-]+)"', parts[-1]))
            wanted += REFERENCE.findall(parts[-1])
        return text.replace(">", f"><defs>{''.join(parts)}</defs>", 1).encode()

    def rasterise(self, path, width, height):
        command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
        # Sprites are drawn side by side already; the renderer's own threads would only fight over the cores.
        environment = os.environ | {"RAYON_NUM_THREADS": "1"}
        result = subprocess.run(command, input=self.standalone(path), capture_output=True, env=environment)
        if result.returncode != 0:
            raise BakeError(path, result.stderr.decode().strip())
        return Image.open(io.BytesIO(result.stdout)).convert("RGBA")

    def sprite(self, name, scale=None):
        path = self.sprites[name]
        root = parse(path)
        size = numbers(path, root, "width", 1) + numbers(path, root, "height", 1)
        border = numbers(path, root, "data-border", 4, "0 0 0 0")
        scale = scale or numbers(path, root, "data-scale", 1, str(DEFAULT_SCALE))[0]
        if border[0] + border[2] > size[0] or border[1] + border[3] > size[1]:
            raise BakeError(path, "data-border is larger than the sprite")
        width, height = (max(1, round(length * scale)) for length in size)
        return Sprite(name, self.rasterise(path, width, height), size, border)


def parse(path):
    try:
        return ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(path, error) from None


def as_text(element):
    return ElementTree.tostring(element, encoding="unicode", short_empty_elements=False)


def numbers(path, root, attribute, count, default=""):
    try:
        values = [float(word) for word in root.get(attribute, default).split()]
    except ValueError:
        values = []
    if len(values) != count or min(values) < 0:
        raise BakeError(path, f"{attribute} must be {count} plain number(s), none negative")
    return [int(value) if value.is_integer() else value for value in values]


def load_sprites(folder):
    library = Library(folder)
    with ThreadPoolExecutor(8) as pool:
        return list(pool.map(library.sprite, library.sprites))
