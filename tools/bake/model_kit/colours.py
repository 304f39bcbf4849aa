"""Vertex colours: sRGB channels from 0 to 1, and the column of the material's palette that multiplies them."""

from typing import NamedTuple


class Colour(NamedTuple):
    r: float
    g: float
    b: float
    alpha: float = 1.0
    u: float = 0.0

    def faded(self, alpha):
        return self._replace(alpha=alpha)


def rgb(text):
    """From "#RRGGBB"."""
    return Colour(*(int(text[i : i + 2], 16) / 255 for i in (1, 3, 5)))


def palette_column(index, count):
    """White that takes its hue from one of the `count` columns of the material's palette."""
    return Colour(1, 1, 1, u=(index + 0.5) / count)


def mix(a, b, amount):
    return Colour(*(p + (q - p) * amount for p, q in zip(a[:4], b[:4])), a.u)


def shade(colour, amount):
    """Darker, and towards violet rather than grey."""
    r, g, b, alpha, u = colour
    return Colour(r * (1 - 0.55 * amount), g * (1 - 0.66 * amount), b * (1 - 0.38 * amount), alpha, u)


def tint(colour, amount):
    """Lighter, and towards sunlight."""
    return mix(colour, Colour(1, 0.99, 0.9, colour.alpha), amount)
