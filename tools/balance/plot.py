"""Draws a playthrough as an SVG: income on a log scale, the milestones, and the narrowest link of each minute."""

import math
from itertools import groupby

WIDTH, HEIGHT = 960, 500
LEFT, RIGHT, TOP, BOTTOM = 60, 940, 50, 400
DECADES = {2: "100", 3: "1K", 4: "10K", 5: "100K", 6: "1M", 7: "10M", 8: "100M", 9: "1B"}
INK, GRID, BILLS = "#2B3A4A", "#E3E8EE", "#F29A1F"
LINKS = {
    "Islands": "#3FA35B",
    "IslandStores": "#A6D96A",
    "Vehicles": "#2F7FD9",
    "Carriers": "#E0523F",
    "Fridges": "#8E5BD0",
    "Cooks": "#D5DBE2",
}


def _y(income):
    low, high = min(DECADES), max(DECADES)
    return BOTTOM - (BOTTOM - TOP) * (math.log10(max(income, 10**low)) - low) / (high - low)


def _text(x, y, text, anchor="start"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{INK}">{text}</text>'


def _line(points, color, width=1):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polyline points="{path}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def _box(x, y, width, height, color):
    return f'<rect x="{x:.1f}" y="{y}" width="{width:.1f}" height="{height}" fill="{color}"/>'


def _axes(x_of, seconds):
    for decade, label in DECADES.items():
        y = _y(10**decade)
        yield _line([(LEFT, y), (RIGHT, y)], GRID)
        yield _text(LEFT - 8, y + 4, label, "end")
    for hour in range(seconds // 3600 + 1):
        yield _text(x_of(3600 * hour), BOTTOM + 18, f"{hour} h", "middle")
    yield _text(LEFT, 20, f"""Coins a minute: the header's estimate, and <tspan fill="{BILLS}">the bills</tspan>.""")
    yield _text(RIGHT, 20, "Ticks are ranks, dots are new recipes.", "end")


def _incomes(x_of, minutes):
    for _, level in groupby(minutes, lambda minute: minute["level"]):
        level = list(level)
        for series, color in (("earned", BILLS), ("header", INK)):
            yield _line([(x_of(minute["seconds"]), _y(minute[series])) for minute in level], color, 1.5)


def _milestones(x_of, milestones):
    yield _text(LEFT + 4, TOP - 8, "level 1")
    for milestone in milestones:
        x, name = x_of(milestone["seconds"]), milestone["milestone"]
        if name.endswith("rank 1"):
            yield _line([(x, TOP - 20), (x, BOTTOM)], INK)
            yield _text(x + 4, TOP - 8, f"level {milestone['level']}")
        elif " rank " in name:
            yield _line([(x, BOTTOM - 10), (x, BOTTOM)], INK)
        elif name.startswith("learnt"):
            yield f'<circle cx="{x:.1f}" cy="{BOTTOM - 20}" r="3" fill="{BILLS}"/>'


def _narrowest_links(x_of, minutes):
    for link, stretch in groupby(minutes, lambda minute: minute["narrowest"]):
        ends = [minute["seconds"] for minute in stretch]
        yield _box(x_of(ends[0] - 60), BOTTOM + 30, x_of(ends[-1]) - x_of(ends[0] - 60), 24, LINKS[link])
    yield _text(LEFT, BOTTOM + 80, "Narrowest link:")
    for place, (link, color) in enumerate(LINKS.items(), start=1):
        yield _box(LEFT + 115 * place, BOTTOM + 70, 12, 12, color)
        yield _text(LEFT + 115 * place + 17, BOTTOM + 80, link)


def income_plot(minutes, milestones):
    seconds = minutes[-1]["seconds"]

    def x_of(second):
        return LEFT + (RIGHT - LEFT) * second / seconds

    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}"',
        ' font-family="sans-serif" font-size="12">',
        _box(0, 0, WIDTH, HEIGHT, "white"),
        *_axes(x_of, seconds),
        *_milestones(x_of, milestones),
        *_incomes(x_of, minutes),
        *_narrowest_links(x_of, minutes),
        "</svg>",
    ]
    return "\n".join(parts) + "\n"
