"""The scripted tutorial: one line, in which the chef sets up the restaurant with the player.

A speech stays open from the first step to the last, because it is what keeps stray taps from the game. A checkpoint
follows each purchase at once, and the steps after it must also work from a fresh launch: no sheet open, the camera
anywhere.
"""

from .kit.records import SALMON, kind, point_id

# The speech stays here, where it covers the menu and nothing that the hand points at.
BOTTOM = 0
SHEET_SLIDE = 0.5
CAMERA_MOVE = 1.2


def step(name, report=False, **members):
    if report:
        members["SendAnalytics"] = True
    return kind(f"HardTutorials.Steps.{name}StepDef", **members)


def say(number, wait_for_tap=False):
    return step("ShowTutorialSpeech", SpeechLabelKey=f"TutorialSpeech_Welcome_{number}",
                TutorialSpeechPosition=BOTTOM, NeedToWaitForClick=wait_for_tap, report=wait_for_tap)


def wait(seconds):
    return step("WaitForSecondsTutorial", Seconds=seconds)


def look_at(target, zoom):
    return step("CameraZoomToTransformTutorial", TargetTransformId=f"Transform_{target}", ZoomTime=CAMERA_MOVE,
                UseDistanceToPoint=True, DistanceToPoint=zoom)


def overview():
    """Back to the view that the game starts with (the template CameraArea)."""
    return step("CameraZoomToWorldPositionTutorial", WorldPosition=dict(X=3.35, Y=0, Z=4.35), ZoomTime=CAMERA_MOVE,
                UseDistanceToPoint=True, DistanceToPoint=12.5)


def follow(target, zoom, seconds):
    move = dict(TargetId=f"Transform_{target}", ZoomValue=zoom, ZoomTime=CAMERA_MOVE, FollowTime=seconds)
    return step("CameraZoomAndFollowTutorial", ZoomAndFollow=move, WaitForCompletion=True)


def tap_building(building, hand=0):
    return step("WorldSpaceInteractiveClickTutorial", InteractiveId=f"Interactive_{building}", PointerRotationZ=hand,
                report=True)


def press(button, hand=0):
    return step("ClickButtonTutorial", ButtonId=f"WidgetButton_{button}", ShowFade=True, FadeOutImmediate=True,
                PointerRotationZ=hand, report=True)


def close_sheets():
    return step("CloseAllMainMenuDialogsTutorial")


def checkpoint(name):
    return step("SavePointTutorial", PointId=name), step("LoadPointTutorial", PointId=name)


# fmt: off
_WELCOME = [
    say(1, wait_for_tap=True),
    say(2), close_sheets(), tap_building("Restaurant"),
    wait(SHEET_SLIDE), press("UnlockFirstCook", hand=-25),
    *checkpoint("Cook"),

    close_sheets(), look_at("FirstCook", zoom=9), say(3, wait_for_tap=True),
    say(4), look_at("FirstIsland", zoom=10), wait(CAMERA_MOVE + 0.2), press("UnlockSalmonIsland"),
    *checkpoint("Island"),

    look_at("FirstIsland", zoom=10), say(5), wait(2.5),
    look_at("Warehouse", zoom=10), wait(CAMERA_MOVE), close_sheets(), tap_building("Warehouse", hand=60),
    say(6), wait(SHEET_SLIDE), press("Tab_Ships"), wait(0.2), press("UnlockFirstShip", hand=-25),
    *checkpoint("Ship"),

    say(7), close_sheets(),
    step("AddIngredientResourcesToProductionPointTutorial", ProductionPointId=point_id(SALMON), Value=5),
    # The times last the ship's round trip, and then from its landing until the first guest has paid.
    follow("FirstShip", zoom=9, seconds=10.5),
    say(8), follow("FirstCook", zoom=10, seconds=7), overview(), wait(6),
    say(9, wait_for_tap=True),
    step("SendTutorialFinishAnalyticsTutorial"), step("SavePointTutorial", PointId="Finish"),
]
# fmt: on

TABLE = {
    "LinesGroup": {"Main": {"Lines": ["Welcome"]}},
    "Lines": {
        "Welcome": {
            "IsMainTutorial": True,
            "AnalyticsPrefix": "welcome",
            "Steps": [{**each, "StepIndex": index} for index, each in enumerate(_WELCOME, start=1)],
        }
    },
}
