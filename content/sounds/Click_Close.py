"""Two soft knocks, falling, in the key of the music. A close button sounds Click_Open with it, so they share no note."""

from sound_kit.instruments import wood_block
from sound_kit.mixing import knocks


def compose():
    return knocks(wood_block, ["D5", "A4"], target=-27)
