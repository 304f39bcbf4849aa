"""Instruments: each takes a frequency and the seconds that the note is held, and returns mono samples."""

from functools import cache

import numpy as np

RATE = 44100


def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _shape(samples, attack, release):
    """Eases both ends to silence, so that no note starts or stops with a click."""
    time = np.arange(len(samples)) / RATE
    ramp = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def _ring(frequency, seconds, partials):
    """A struck or plucked body. `partials` are (ratio to the frequency, level, seconds to fall by 1/e)."""
    time = _times(seconds)
    return sum(
        level * np.exp(-time / decay) * np.sin(2 * np.pi * frequency * ratio * time)
        for ratio, level, decay in partials
        if frequency * ratio < 12000
    )


def _noise(seconds, centre, octaves):
    """A band of noise with a level of 1, the same at every bake."""
    count = round(seconds * RATE)
    spectrum = np.fft.rfft(np.random.default_rng(1).standard_normal(count))
    distance = np.log2((np.fft.rfftfreq(count, 1 / RATE) + 1) / centre) / octaves
    samples = np.fft.irfft(spectrum * np.exp(-(distance**2)), count)
    return samples / samples.std()


def _string(frequency, seconds, plucked_at, roll_off):
    sustain = 0.9 * (300 / frequency) ** 0.4
    # A stiff string's overtones run slightly sharp, and die sooner than its fundamental.
    partials = [
        (n * np.sqrt(1 + 1e-4 * (n * n - 1)), np.sin(np.pi * n * plucked_at) / n**roll_off, sustain / n**0.75)
        for n in range(1, 13)
    ]
    return _ring(frequency, seconds, partials)


@cache
def koto(frequency, seconds):
    """A bright string, plucked near its bridge with a pick."""
    length = seconds + 0.7
    pick = 0.05 * _noise(length, 2600, 0.8) * np.exp(-_times(length) / 0.008)
    return _shape(_string(frequency, length, 0.16, 1.25) + pick, 0.002, 0.6)


@cache
def harp(frequency, seconds):
    """A round string, plucked with the finger."""
    return _shape(_string(frequency, seconds + 0.8, 0.3, 1.8), 0.005, 0.7)


@cache
def bass(frequency, seconds):
    # The overtones carry the line on speakers too small for the fundamental.
    partials = [(1, 1, 1.1), (2, 0.5, 0.6), (3, 0.2, 0.35), (4, 0.07, 0.2)]
    return _shape(_ring(frequency, seconds + 0.05, partials), 0.012, 0.15)


@cache
def flute(frequency, seconds):
    """Bamboo: slides up into the note, and trembles as it is held."""
    length = seconds + 0.08
    time = _times(length)
    bend = 0.005 * np.minimum(1, time / 0.9) * np.sin(2 * np.pi * 5 * time) - 0.02 * np.exp(-time / 0.04)
    phase = 2 * np.pi * frequency * np.cumsum(1 + bend) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.09 * np.sin(3 * phase)
    breath = _noise(length, 2 * frequency, 0.9) * (0.02 + 0.07 * np.exp(-time / 0.08))
    return _shape((tone + breath) * np.exp(-time / 3), 0.07, 0.18)


@cache
def wood_block(frequency, _seconds):
    return _shape(_ring(frequency, 0.16, [(1, 1, 0.024), (2.57, 0.3, 0.011), (4.2, 0.1, 0.005)]), 0.001, 0.04)


@cache
def chime(frequency, _seconds):
    return _shape(_ring(frequency, 3, [(1, 1, 0.8), (2.76, 0.22, 0.3), (5.4, 0.06, 0.12)]), 0.002, 1)
