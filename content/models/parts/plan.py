"""The map: where the land, the roads and the buildings lie. Points are (x, z).

The camera is turned by 45 degrees, so +X runs up the screen to the right and +Z up to the left. Buildings follow
those axes; the landscape is laid out with `seen`, along the screen's own. The points that people and vehicles
move between are in the scene "Level1", and must stay on what is drawn here.
"""

import math

from model_kit import along, smooth


def seen(right, up):
    """The point of the ground that lies so far to the right and so far up the screen from the restaurant."""
    return ((up + right) / math.sqrt(2), (up - right) / math.sqrt(2))


def on_screen(point):
    """The inverse of `seen`."""
    x, z = point
    return ((x - z) / math.sqrt(2), (x + z) / math.sqrt(2))


def seen_path(*points):
    return [seen(*point) for point in points]


WATER_LEVEL = -0.45
# Flat things lie a little above one another; shadows lie above them all.
ROAD_LEVEL, PAVING_LEVEL, FLOOR_LEVEL, MAT_LEVEL = 0.008, 0.016, 0.024, 0.034

# The edge of the grass, with the land to its left. Its straight stretch lies under the quay.
COAST = smooth(
    [
        *seen_path((110, -52), (62, -36), (46, -22), (34, -20), (25, -15), (17, -12), (14.5, -5), (12.5, 0.5)),
        (8.2, -2.5),
        (8.2, 2),
        (8.2, 9),
        (8.2, 13),
        *seen_path(
            (-2.6, 19),
            (-2.2, 23),
            (-3.4, 28),
            (-2.8, 33),
            (-3.8, 39),
            (-2.8, 45),
            (-5, 52),
            (-13, 57),
            (-17, 66),
            (-30, 76),
            (-40, 130),
        ),
    ],
    2,
)
LAND = [*COAST, *seen_path((-110, 130), (-110, -100), (110, -100))]
SEA = [*COAST, *seen_path((110, 130))]
QUAY_EDGE = 9.9

# The restaurant keeps its right, back and front, and grows to the left: {cooks: its left edge}.
RESTAURANT_RIGHT, RESTAURANT_BACK, RESTAURANT_FRONT = 4.0, 4.5, -4.3
RESTAURANT_LEFT = {2: -2.7, 4: -5.1, 6: -8.9}
COOK_COLUMNS = {2: [2.3, -0.3], 4: [2.7, 0.8, -1.1, -3.0], 6: [2.7, 0.8, -1.1, -3.0, -4.9, -6.8]}
FRIDGE_COLUMNS = [2.2, 1.2, 0.2, -0.8, -1.8]
COUNTER_ROW = 0.62
SEAT_ROWS = [-0.85, -2.5]
KITCHEN_DOOR = 2.8
GATE = (-1.4, -5.2)

WAREHOUSE = (6.6, 8.7)
POND = (-6.6, -11.2)
# Visitors come out of the first house and go into the second, by doors that the camera never sees.
ARRIVAL_HOUSE, DEPARTURE_HOUSE = (-14.6, -6.6), (-1.0, -13.4)

ROAD = smooth(
    [
        (3, 8),
        (3, 12.5),
        *seen_path(
            (-7.4, 15),
            (-6, 19),
            (-6, 24),
            (-6.6, 30),
            (-6.5, 36),
            (-6.6, 44),
            (-9.5, 50),
            (-18, 53),
            (-30, 64),
            (-70, 74),
        ),
    ],
    2,
)
LANES = [
    smooth(lane, 2)
    for lane in (
        [(-15, -6.6), (-19, -6.6), (-21, -3), (-20.5, 6), (-14, 11), (-5, 12.5), (2.5, 11.5)],
        [(-19, -6.6), (-24, -8), (-30, -16), (-44, -20), (-70, -40)],
        [(-1, -14), (-1, -18), (-6, -21), (-16, -19), (-24, -8)],
        [(-20.5, 6), (-27, 13), (-30, 26), (-60, 50)],
    )
]

# The festival's strings of lanterns, and all that sheds light on that evening as (point, reach).
LANTERN_STRINGS = [
    ((-13.0, -5.3), (-9.9, -5.0)),
    ((0.3, -6.8), (0.3, -11.2)),
    ((9.2, -0.3), (4.9, 0.4)),
    ((-2.3, 10.6), (1.4, 10.6)),
    ((-2.3, 6.0), (-2.3, 10.6)),
    ((-10.4, -13.8), (-3.8, -14.2)),
]
LAMPS = [
    ((-2, -1), 8.5),
    ((7, 5.5), 4.5),
    (GATE, 4.0),
    ((-6, -6.5), 4.0),
    *((point, 2.6) for ends in LANTERN_STRINGS for point, _ in along(ends, 2.2)),
]

FIELDS = {"Rice": seen(-12.7, 22.5), "Eel": seen(-13.2, 38)}
