"""Two soft knocks, rising, in the key of the music."""

from sound_kit.instruments import wood_block
from sound_kit.mixing import knocks


def compose():
    return knocks(wood_block, ["A5", "D6"], target=-25)
