"""The bake's bookkeeping and errors, the atlas, the label tables and the shipped sounds."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).parents[2]
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "tools/bake"))

import generate_maps
from job import BakeError
from kinds import localization, sounds
from sound_kit.instruments import RATE
from sound_kit.mixing import loudness
from sprite_kit import atlas


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12" {attributes}>{body}</svg>'


def tables(labels):
    header = "Key,Russian,English\n"
    return {"localization/labels.csv": header + labels, "localization/built_in.csv": header + "Ok,Да,Yes\n"}


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "source", folder / "output"

    def bake(self, files):
        """Writes the sources, bakes, and returns the errors."""
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, encoding="utf-8")
        command = [sys.executable, ROOT / "tools/bake/bake.py", self.source, self.output]
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode != 0, result.stderr != "")
        return result.stderr

    def test_follows_edits_moves_and_removals_and_touches_nothing_else(self):
        self.bake({f"templates/a/{name}.json": "1" for name in ("Kept", "Edited", "Moved", "Gone")})
        baked = self.output / "templates"
        kept = (baked / "Kept.json").stat().st_ino
        (self.source / "templates/a/Moved.json").unlink()
        (self.source / "templates/a/Gone.json").unlink()

        self.assertEqual(self.bake({"templates/a/Edited.json": "22", "templates/b/Moved.json": "3"}), "")
        texts = {path.stem: path.read_text() for path in baked.iterdir()}
        self.assertEqual(texts, dict(Kept="1", Edited="22", Moved="3"))
        self.assertEqual((baked / "Kept.json").stat().st_ino, kept)

    def test_an_error_names_its_file_at_every_bake(self):
        cases = [
            ({"templates/Bad.json": "{"}, "Bad.json: Expecting"),
            ({"templates/a/Twin.json": "1", "templates/b/Twin.json": "2"}, "b/Twin.json: templates/Twin.json is also"),
            ({"tempaltes/Lost.json": "1"}, "tempaltes: is not a kind"),
            ({"sprites/a/Twin.svg": svg(""), "sprites/b/Twin.svg": svg("")}, "b/Twin.svg: has the same name"),
            ({"sprites/Bad.svg": svg('<use href="#nothing"/>')}, "Bad.svg: refers to #nothing"),
            ({"sprites/Huge.svg": svg("", 'data-scale="90"')}, "overflow the atlas"),
            ({"sounds/Loud.py": "import numpy\ndef compose(): return numpy.ones((9, 2))"}, "Loud.py: peaks at 1.00"),
            (tables("Day,,Day\n"), "labels.csv: Day needs exactly one text"),
            (tables("Day,День,Day {0}\n"), "labels.csv: Day has different placeholders"),
            (tables("Ok,Да,Yes\n"), "built_in.csv: Ok is defined twice"),
        ]
        for files, error in cases:
            with self.subTest(error):
                self.setUp()
                self.assertIn(error, self.bake(files))
                self.assertIn(error, self.bake({}))

    def test_a_sprite_borrows_drawings_and_bleeds_its_colour(self):
        self.bake({
            "sprites/_kit.svg": svg('<style>.a{fill:red}</style><rect id="left" width="12" height="12" class="a"/>'),
            "sprites/Half.svg": svg('<use href="#left"/>'),
            "sprites/Copy.svg": svg('<use href="#Half"/>', 'data-scale="1" data-border="1 2 3 4"'),
        })
        sprites = json.loads((self.output / "sprites/atlas.json").read_text())
        self.assertEqual(sprites.keys(), {"Half", "Copy"})
        x, y, *texels = sprites["Copy"]["rect"]
        self.assertEqual(texels, [24, 12])
        self.assertEqual(sprites["Half"]["size"], [24, 12])
        self.assertEqual(sprites["Copy"]["border"], [1, 2, 3, 4])
        texture = (self.output / "sprites/atlas.rgba").read_bytes()
        image = Image.frombytes("RGBA", struct.unpack_from("<2i", texture), texture[8:])
        row = [image.getpixel((x + offset, y)) for offset in (-1, 11, 12)]
        self.assertEqual(row, [(255, 0, 0, 255), (255, 0, 0, 255), (255, 0, 0, 0)])

    def test_packed_sprites_never_overlap(self):
        sizes = dict(enumerate(np.random.default_rng(1).integers(4, 60, (150, 2)).tolist()))
        cover = np.zeros((448, 448), bool)
        for name, (x, y) in atlas.pack(sizes, len(cover)).items():
            cover[y : y + sizes[name][1], x : x + sizes[name][0]] = True
        self.assertEqual(cover.sum(), sum(width * height for width, height in sizes.values()))

    def test_each_language_gets_all_labels_and_the_built_in_table_only_its_own(self):
        self.bake(tables('# A comment\nHi,"Ну, привет",Hi\n'))
        baked = {path.stem: path.read_text("utf-8") for path in (self.output / "localization").iterdir()}
        self.assertEqual(baked, {
            "DefaultDictionary": "Key,Russian,English\nOk,Да,Yes\n",
            "RemoteDictionary_Russian": 'Key,Russian,English\nHi,"Ну, привет",Hi\nOk,Да,Yes\n',
            "RemoteDictionary_English": "Key,English,English\nHi,Hi,Hi\nOk,Yes,Yes\n",
        })

    def test_a_pack_keeps_its_order_and_needs_a_source_for_every_resource(self):
        packs = {"UiPack": {"Kind": "templates", "Resources": ["Zed", "Abe"]}}
        self.bake(tables("") | {"packs.json": json.dumps(packs), "templates/Abe.json": "1"})
        with self.assertRaisesRegex(BakeError, "packs.json: UiPack has no source in templates/ for Zed$"):
            generate_maps.generate(self.source)
        self.bake({"templates/a/Zed.json": "1"})
        self.assertRegex(generate_maps.generate(self.source)["resource_map.cpp"], r"UiPack = \{\s*Zed,\s*Abe,\s*\}")


class ShippedContentTest(unittest.TestCase):
    def test_links_are_https(self):
        links = [row for row in localization.read_labels(CONTENT / "localization")[1] if "Link_" in row[0]]
        self.assertTrue(links)
        for key, *addresses in links:
            for address in addresses:
                self.assertTrue(address.startswith("https://example.org/"), key)

    def test_the_music_is_long_even_and_seamless_once_decoded(self):
        ogg = sounds.bake_sound(CONTENT / "sounds/Main.py")["Main.ogg"]
        raw = subprocess.run(["oggdec", "-QR", "-o", "-", "-"], input=ogg, capture_output=True, check=True).stdout
        music = np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768
        self.assertGreater(len(music), 60 * RATE)
        self.assertLess(np.abs(music).max(), 0.9)
        self.assertLess(np.ptp([loudness(phrase) for phrase in np.array_split(music, 16)]), 3)
        self.assertLess(np.abs(music[0] - music[-1]).max(), np.abs(np.diff(music, axis=0)).mean())


if __name__ == "__main__":
    unittest.main()
