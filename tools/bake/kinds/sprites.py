"""Every SVG drawing, packed into atlas.rgba and listed in atlas.json."""

from pathlib import Path

from job import Job, find_sources

KIT = Path(__file__).parent.parent / "sprite_kit"


def jobs(folder):
    drawings = find_sources(folder, "*.svg")
    return [Job(folder, bake_atlas, drawings + find_sources(KIT, "*.py"))] if drawings else []


def bake_atlas(folder):
    from sprite_kit import atlas, drawings

    return atlas.build(folder, drawings.load_sprites(folder))
