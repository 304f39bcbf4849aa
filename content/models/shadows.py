"""The soft discs under figures and vehicles."""

from model_kit import *
from model_kit.lighting import SHADOW


def models():
    blob = soft_patch(circle(0.3, 10), SHADOW.faded(0.32), 0.2)
    yield "Shadow", Model(blob.at(y=0.02))
    # The blob shadow pass lays its mesh down itself.
    yield "BlobShadow", Model(blob.turn(x=-90))
