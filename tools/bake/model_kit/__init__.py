"""The kit that the programs in content/models are written with.

Coordinates are the game's: +X right, +Y up, +Z forward, angles in degrees.
"""

from model_kit.colours import mix, palette_column, rgb, shade, tint
from model_kit.curves import along, circle, contains, inset, smooth, spread, wobble
from model_kit.flats import disc, flat, ribbon, soft_patch
from model_kit.lighting import at_dusk, facing_camera, grounded, shadow_of, shadowed
from model_kit.model import HIDDEN, Clip, Model, Node, Pose, ease, keyed, pulse, wave
from model_kit.shape import Shape, group
from model_kit.solids import ball, blob, box, cone, cylinder, dome, lathe, prism, rod, skin, tube
