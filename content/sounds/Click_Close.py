"""Two soft knocks, falling, in the key of the music."""

from sound_kit.instruments import wood_block
from sound_kit.mixing import knocks


def compose():
    return knocks(wood_block, ["A5", "D5"], target=-25)
