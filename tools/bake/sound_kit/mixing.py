"""Scores in plain text, a track to play them on, and loudness."""

import numpy as np

from sound_kit.instruments import RATE

BEATS_PER_BAR = 4
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    """Of a note such as A4 or F#5."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[0]] + note.count("#")) / 12)


def read_score(score):
    """(beat, note, beats) for each note of "D5 E5:.5 -:.5 A4:2 | ...". A note lasts one beat unless it
    says otherwise, "-" is a rest, and every bar must be full."""
    for number, bar in enumerate(score.split("|")):
        beat = 0
        for word in bar.split():
            note, _, length = word.partition(":")
            beats = float(length or 1)
            if note != "-":
                yield number * BEATS_PER_BAR + beat, note, beats
            beat += beats
        if beat != BEATS_PER_BAR:
            raise ValueError(f"the bar '{bar.strip()}' has {beat} beats")


class Track:
    """Stereo samples in a ring: what sounds past the end goes on at the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.samples = np.zeros((round(seconds * RATE), 2))
        self._random = np.random.default_rng(7)

    def add(self, sound, at, level=1, pan=0):
        angle = (pan + 1) * np.pi / 4
        positions = (round(at * RATE) + np.arange(len(sound))) % len(self.samples)
        self.samples[positions] += np.outer(sound, (level * np.cos(angle), level * np.sin(angle)))

    def play(self, instrument, score, tempo, bar, level, pan=0):
        """Plays `score` from `bar` on as a person would: leaning on the beat, and never quite even."""
        for beat, note, beats in read_score(score):
            at = (bar * BEATS_PER_BAR + beat) * 60 / tempo + self._random.uniform(0, 0.012)
            touch = (1 if beat % 1 == 0 else 0.8) * self._random.uniform(0.88, 1)
            self.add(instrument(frequency(note), beats * 60 / tempo), at, level * touch, pan)

    def reverberate(self, seconds, level):
        """Adds a room whose echo falls by 60 dB in `seconds`, and spares the bass and the highs."""
        count = len(self.samples)
        time = np.arange(round(seconds * RATE))[:, None] / RATE
        echo = self._random.standard_normal((len(time), 2)) * 10 ** (-3 * time / seconds) * (time > 0.02)
        echo /= np.sqrt((echo**2).sum(axis=0))
        hertz = np.fft.rfftfreq(count, 1 / RATE)[:, None]
        room = np.fft.rfft(echo, count, axis=0) * hertz / np.hypot(hertz, 300) / np.hypot(1, hertz / 3500)
        self.samples = np.fft.irfft(np.fft.rfft(self.samples, axis=0) * (1 + level * room), count, axis=0)

    def at_loudness(self, target):
        return self.samples * 10 ** ((target - loudness(self.samples)) / 20)


def loudness(samples):
    """Close to LUFS, ungated. A sound shorter than the ear's 0.4 s window is spread over that window."""
    hertz = np.fft.rfftfreq(len(samples), 1 / RATE)[:, None]
    weight = (hertz**2 / (hertz**2 + 38**2)) ** 2 * (1 + 1.51 * hertz**4 / (hertz**4 + 1680**4))
    energy = 2 * (np.abs(np.fft.rfft(samples, axis=0)) ** 2 * weight).sum() / len(samples)
    return 10 * np.log10(energy / max(len(samples), 0.4 * RATE)) - 0.691


def knocks(instrument, notes, target):
    """An interface sound: a few notes in quick succession, the last one leaned on."""
    gap = 0.045
    sounds = [instrument(frequency(note), gap) for note in notes]
    track = Track(gap * len(sounds) + max(map(len, sounds)) / RATE)
    for index, sound in enumerate(sounds):
        track.add(sound, index * gap, 1 if index == len(sounds) - 1 else 0.6)
    return track.at_loudness(target)
