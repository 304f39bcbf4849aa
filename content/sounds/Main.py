"""The harbour's tune: four verses of eight bars on D major pentatonic, in which koto and flute ask and answer."""

from sound_kit.instruments import bass, chime, flute, harp, koto, wood_block
from sound_kit.mixing import BEATS_PER_BAR, Track

TEMPO = 90
BARS_PER_VERSE = 8

# For each chord: the bass's root and fifth, and the four strings that the harp picks.
CHORDS = {
    "D": ("D2 A2", "D3 A3 D4 F#4"),
    "Bm": ("B1 F#2", "B2 F#3 B3 D4"),
    "G": ("G2 D2", "D3 B3 D4 E4"),
    "A": ("A2 E2", "E3 A3 B3 E4"),
    "Em": ("E2 B2", "E3 B3 D4 E4"),
}
BASS_FIGURE = "{0}:1.5 {0}:.5 {1}:2"
STROLLING = "{0}:.5 {1}:.5 {2} {3}:.5 {2}:.5 {1}"
FLOWING = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {2}:.5 {1}:.5 {2}:.5 {1}:.5"
BLOCKS = "- A5 - D6:.5 A5:.5 | - A5 -:.5 A5:.5 D6"

HOME = "D Bm G A D Bm A D"
AWAY = "Bm G D A Bm G Em A"

QUESTION = "A4:.5 B4:.5 D5 F#5:1.5 E5:.5 | D5 B4:.5 A4:.5 B4:2 | D5:.5 E5:.5 D5 B4 D5:.5 F#5:.5 | E5:3 -"
ANSWER = "A4:.5 B4:.5 D5 F#5:1.5 A5:.5 | B5 A5:.5 F#5:.5 D5:2 | E5:.5 F#5:.5 E5 B4 A4:.5 B4:.5 | D5:3 -"
FAREWELL = "F#5:.5 A5:.5 B5 A5:1.5 F#5:.5 | D5:.5 E5:.5 F#5 B4:2 | A4:.5 B4:.5 E5 F#5 E5 | D5:3 -"
DAYDREAM = (
    "F#5:2 B5:1.5 A5:.5 | B5:2 -:2 | A5:1.5 F#5:.5 E5 D5 | E5:2 -:2 |"
    "D5 F#5 B5 D6 | B5:1.5 A5:.5 B5 - | E5:1.5 F#5:.5 E5 D5:.5 B4:.5 | A4:3 -"
)
ECHOES = (
    "-:4 | -:2 B4:.5 D5:.5 E5:.5 D5:.5 | -:4 | -:2 A4:.5 B4:.5 E5:.5 B4:.5 |"
    "-:4 | -:2.5 E5:.5 D5:.5 B4:.5 | -:4 | -:2 E5:.25 F#5:.25 A5:.25 B5:.25 E5"
)
DESCANT = "A5:4 | F#5:3 - | B5:2 A5:2 | B5:2 A5 - | D5:4 | B4:2 D5:2 | E5:2 B4:2 | A4:3 -"
TURN = "-:2 A5:.5 F#5:.5 E5:.5 B4:.5"

KOTO = dict(instrument=koto, level=1, pan=0.2)
FLUTE = dict(instrument=flute, level=0.36, pan=-0.15)
FAR_FLUTE = FLUTE | dict(level=0.16)

# Chords, the harp's figure, and the melodies as (player, first bar, score).
VERSES = [
    (HOME, STROLLING, [(KOTO, 0, QUESTION), (KOTO, 4, ANSWER)]),
    (HOME, STROLLING, [(KOTO, 0, QUESTION), (FLUTE, 4, ANSWER), (KOTO, 7, TURN)]),
    (AWAY, FLOWING, [(FLUTE, 0, DAYDREAM), (KOTO | dict(level=0.8), 0, ECHOES)]),
    (HOME, FLOWING, [(KOTO, 0, QUESTION), (KOTO, 4, FAREWELL), (FAR_FLUTE, 0, DESCANT)]),
]


def accompaniment(chords, figure, voice):
    return "|".join(figure.format(*CHORDS[chord][voice].split()) for chord in chords.split())


def compose():
    track = Track(len(VERSES) * BARS_PER_VERSE * BEATS_PER_BAR * 60 / TEMPO)
    for number, (chords, figure, melodies) in enumerate(VERSES):
        start = number * BARS_PER_VERSE
        track.play(bass, accompaniment(chords, BASS_FIGURE, 0), TEMPO, start, level=0.34)
        track.play(harp, accompaniment(chords, figure, 1), TEMPO, start, level=0.36, pan=-0.4)
        track.play(wood_block, "|".join([BLOCKS] * 4), TEMPO, start, level=0.2, pan=0.5)
        track.play(chime, "-:.5 A6:.5 D7:3", TEMPO, start, level=0.05, pan=-0.6)
        for player, bar, score in melodies:
            track.play(score=score, tempo=TEMPO, bar=start + bar, **player)
    track.reverberate(seconds=1.8, level=0.4)
    return track.at_loudness(-21)
