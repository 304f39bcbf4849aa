/*
 * Describes scripted tutorials as data: groups name lines, and a line owns an ordered list of
 * steps of differing kinds. The steps derive from TutorialStepBaseDef and are held by shared
 * pointers to it, so one list can mix them. BOOST_DESCRIBE_STRUCT exposes their members to
 * reflection, and the KindsOf declarations list which concrete types belong to each base. A new
 * step therefore needs a struct, a description and a place in that list. ShouldSerialize lets a
 * step leave out members that carry no information.
 */
#pragma once

#include "core/serialization/record.h"
#include "definitions/camera_defs.h"
#include "engine/base/ordered_map.h"

#include <memory>
#include <vector>

namespace Definitions {

// Click comes first, so it is what a value-initialized field of this type holds.
enum class TutorialPressEventType { Click, PointerDown };
// Bottom has the value zero and is therefore the default of a speech step that names no position.
enum class TutorialSpeechPosition { Bottom, Middle, Top };

/// One step of a tutorial line. Steps name their targets by the ids of `HardTutorialElements`.
struct TutorialStepBaseDef : Core::PolymorphicRecord {
    // Refuses SendAnalytics while it is false, which is also its default, so leaving it out loses
    // nothing. Other names, StepIndex among them, get true even when their value is a default.
    bool ShouldSerialize(std::string_view member) const { return member != "SendAnalytics" || SendAnalytics; }

    bool SendAnalytics = false;
    int StepIndex = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStepBaseDef, (), (SendAnalytics, StepIndex))

inline namespace HardTutorials {
// Both namespaces are inline, so the steps can be named directly in Definitions, as the list of
// kinds below does.
inline namespace Steps {

// The point is named by a string id, and Value is a double, so it can hold fractions.
struct AddIngredientResourcesToProductionPointTutorialStepDef : TutorialStepBaseDef {
    std::string ProductionPointId;
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(AddIngredientResourcesToProductionPointTutorialStepDef, (TutorialStepBaseDef),
                      (ProductionPointId, Value))

struct CameraZoomAndFollowTutorialStepDef : TutorialStepBaseDef {
    // Nested as a whole record, so the settings of the process stay defined in one place with the
    // camera definitions.
    CameraZoomAndFollowProcessDef ZoomAndFollow;
    bool WaitForCompletion = false;
};
BOOST_DESCRIBE_STRUCT(CameraZoomAndFollowTutorialStepDef, (TutorialStepBaseDef), (ZoomAndFollow, WaitForCompletion))

struct CameraZoomToTransformTutorialStepDef : TutorialStepBaseDef, CameraZoomRange {
    std::string TargetTransformId;
    float ZoomTime = 0;
    // The flag and the distance are separate members, and ShouldSerialize is inherited unchanged,
    // so it answers true for DistanceToPoint even while the flag is false.
    bool UseDistanceToPoint = false;
    float DistanceToPoint = 0;
};
BOOST_DESCRIBE_STRUCT(CameraZoomToTransformTutorialStepDef, (TutorialStepBaseDef),
                      (TargetTransformId, ZoomTime, UseDistanceToPoint, DistanceToPoint))

struct CameraZoomToWorldPositionTutorialStepDef : TutorialStepBaseDef, CameraZoomRange {
    // This is the one difference from the step above: the target is a fixed position in place of
    // the id of a transform.
    Vector3Def WorldPosition;
    float ZoomTime = 0;
    bool UseDistanceToPoint = false;
    float DistanceToPoint = 0;
};
BOOST_DESCRIBE_STRUCT(CameraZoomToWorldPositionTutorialStepDef, (TutorialStepBaseDef),
                      (WorldPosition, ZoomTime, UseDistanceToPoint, DistanceToPoint))

struct ClickButtonTutorialStepDef : TutorialStepBaseDef {
    std::string ButtonId;
    float PointerRotationZ = 0;
    // The empty braces give Click, so a table needs to name the event only for PointerDown.
    TutorialPressEventType EventType{};
    // Starts at 1 and not 0, so a step that gives no count still asks for one click.
    int ClickCount = 1;
    bool ShowFade = false;
    bool FadeOutImmediate = false;
};
BOOST_DESCRIBE_STRUCT(ClickButtonTutorialStepDef, (TutorialStepBaseDef),
                      (ButtonId, PointerRotationZ, EventType, ClickCount, ShowFade, FadeOutImmediate))

struct CloseAllDialogsTutorialStepDef : TutorialStepBaseDef {};
BOOST_DESCRIBE_STRUCT(CloseAllDialogsTutorialStepDef, (TutorialStepBaseDef), ())

struct CloseAllMainMenuDialogsTutorialStepDef : TutorialStepBaseDef {};
BOOST_DESCRIBE_STRUCT(CloseAllMainMenuDialogsTutorialStepDef, (TutorialStepBaseDef), ())

struct ForceFinishVisitorsMovementTutorialStepDef : TutorialStepBaseDef {};
BOOST_DESCRIBE_STRUCT(ForceFinishVisitorsMovementTutorialStepDef, (TutorialStepBaseDef), ())

struct HideFadeHighlightSelectedTutorialStepDef : TutorialStepBaseDef {
    bool FadeOutImmediate = false;
};
BOOST_DESCRIBE_STRUCT(HideFadeHighlightSelectedTutorialStepDef, (TutorialStepBaseDef), (FadeOutImmediate))

struct HideTutorialSpeechStepDef : TutorialStepBaseDef {};
BOOST_DESCRIBE_STRUCT(HideTutorialSpeechStepDef, (TutorialStepBaseDef), ())

struct HighlightElementTutorialStepDef : TutorialStepBaseDef {
    std::string ElementId;
    float NoSkipDurationSec = 0;
    bool NeedForTapToSkip = false;
    bool ShowPointer = false;
    float PointerRotationZ = 0;
    bool ShowFade = false;
};
BOOST_DESCRIBE_STRUCT(HighlightElementTutorialStepDef, (TutorialStepBaseDef),
                      (ElementId, NoSkipDurationSec, NeedForTapToSkip, ShowPointer, PointerRotationZ, ShowFade))

/// Where a line resumes after a restart, when this is its saved point.
struct LoadPointTutorialStepDef : TutorialStepBaseDef {
    std::string PointId;
};
BOOST_DESCRIBE_STRUCT(LoadPointTutorialStepDef, (TutorialStepBaseDef), (PointId))

struct SavePointTutorialStepDef : TutorialStepBaseDef {
    // Holds back UseAnotherLineId and TutorialLineId together while the flag is false, and passes
    // other names to the base, so the rule for SendAnalytics still applies. Dropping that last
    // call would write SendAnalytics even when it is false.
    bool ShouldSerialize(std::string_view member) const;

    // When this equals HardTutorialLines::FinishPointId and the step is the last of its line,
    // IsLastStepSavePointFinish returns true.
    std::string PointId;
    bool UseAnotherLineId = false;
    // Kept in written data only with UseAnotherLineId set. With the flag false and "B" here,
    // ShouldSerialize refuses both members, and "B" does not survive a save.
    std::string TutorialLineId;
};
BOOST_DESCRIBE_STRUCT(SavePointTutorialStepDef, (TutorialStepBaseDef), (PointId, UseAnotherLineId, TutorialLineId))

struct SendTutorialFinishAnalyticsTutorialStepDef : TutorialStepBaseDef {};
BOOST_DESCRIBE_STRUCT(SendTutorialFinishAnalyticsTutorialStepDef, (TutorialStepBaseDef), ())

struct ShowFadeHighlightSelectedTutorialStepDef : TutorialStepBaseDef {
    /// An empty list dims everything; with none at all, the step does nothing.
    std::optional<std::vector<std::string>> Selected;
    bool FadeInImmediate = false;
};
BOOST_DESCRIBE_STRUCT(ShowFadeHighlightSelectedTutorialStepDef, (TutorialStepBaseDef), (Selected, FadeInImmediate))

struct ShowTutorialSpeechStepDef : TutorialStepBaseDef {
    std::string SpeechLabelKey;
    // The type is qualified because the member has the same name and would otherwise change what
    // that name means inside the struct.
    Definitions::TutorialSpeechPosition TutorialSpeechPosition{};
    bool NeedToWaitForClick = false;
};
BOOST_DESCRIBE_STRUCT(ShowTutorialSpeechStepDef, (TutorialStepBaseDef),
                      (SpeechLabelKey, TutorialSpeechPosition, NeedToWaitForClick))

struct UnlockUiTutorialStepDef : TutorialStepBaseDef {
    // Value-initialized, so a step read without this member holds the zero value of the type and
    // not an indeterminate one.
    LockedUiTags UiToUnlock{};
};
BOOST_DESCRIBE_STRUCT(UnlockUiTutorialStepDef, (TutorialStepBaseDef), (UiToUnlock))

struct WaitForEmptyClickTutorialStepDef : TutorialStepBaseDef {
    TutorialPressEventType EventType{};
};
BOOST_DESCRIBE_STRUCT(WaitForEmptyClickTutorialStepDef, (TutorialStepBaseDef), (EventType))

struct WaitForSecondsTutorialStepDef : TutorialStepBaseDef {
    float Seconds = 0;
};
BOOST_DESCRIBE_STRUCT(WaitForSecondsTutorialStepDef, (TutorialStepBaseDef), (Seconds))

struct WorldSpaceInteractiveClickTutorialStepDef : TutorialStepBaseDef {
    std::string InteractiveId;
    float PointerRotationZ = 0;
};
BOOST_DESCRIBE_STRUCT(WorldSpaceInteractiveClickTutorialStepDef, (TutorialStepBaseDef),
                      (InteractiveId, PointerRotationZ))

} // namespace Steps
} // namespace HardTutorials

// Steps missing from this list are not among the kinds of TutorialStepBaseDef, even if they derive
// from it and are described. The function serves as a compile-time lookup by the type of its
// argument.
Core::Kinds<AddIngredientResourcesToProductionPointTutorialStepDef, CameraZoomAndFollowTutorialStepDef,
            CameraZoomToTransformTutorialStepDef, CameraZoomToWorldPositionTutorialStepDef, ClickButtonTutorialStepDef,
            CloseAllDialogsTutorialStepDef, CloseAllMainMenuDialogsTutorialStepDef,
            ForceFinishVisitorsMovementTutorialStepDef, HideFadeHighlightSelectedTutorialStepDef,
            HideTutorialSpeechStepDef, HighlightElementTutorialStepDef, LoadPointTutorialStepDef,
            SavePointTutorialStepDef, SendTutorialFinishAnalyticsTutorialStepDef,
            ShowFadeHighlightSelectedTutorialStepDef, ShowTutorialSpeechStepDef, UnlockUiTutorialStepDef,
            WaitForEmptyClickTutorialStepDef, WaitForSecondsTutorialStepDef, WorldSpaceInteractiveClickTutorialStepDef>
KindsOf(const TutorialStepBaseDef*);

/// A condition for starting a line. There are no kinds of it yet.
struct ITutorialConditionDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(ITutorialConditionDef, (), ())

Core::Kinds<> KindsOf(const ITutorialConditionDef*);

// Looks at its final step only: a finish save point followed by one more step does not count as
// ending the line.
struct TutorialLineDef {
    /// For table editors: whether the line ends by marking itself finished.
    bool IsLastStepSavePointFinish() const;

    bool IsMainTutorial = false;
    std::string AnalyticsPrefix;
    // May be null, which is the state of a newly made line.
    std::shared_ptr<ITutorialConditionDef> Condition;
    // Order matters here, since the last element decides IsLastStepSavePointFinish.
    std::vector<std::shared_ptr<TutorialStepBaseDef>> Steps;
};
BOOST_DESCRIBE_STRUCT(TutorialLineDef, (), (IsMainTutorial, AnalyticsPrefix, Condition, Steps))

/// Starting a group starts the first of its lines that is not finished.
struct TutorialLineGroupDef {
    // Keys into HardTutorialsDef::Lines, in order of preference. With lines "A" and "B" and "A"
    // finished, starting the group starts "B".
    std::vector<std::string> Lines;
};
BOOST_DESCRIBE_STRUCT(TutorialLineGroupDef, (), (Lines))

struct HardTutorialsDef {
    // Groups refer to lines by key and do not contain them, so renaming a line means changing the
    // groups that list it too.
    Engine::OrderedMap<std::string, TutorialLineGroupDef> LinesGroup;
    Engine::OrderedMap<std::string, TutorialLineDef> Lines;
};
BOOST_DESCRIBE_STRUCT(HardTutorialsDef, (), (LinesGroup, Lines))

/// Seconds of idling before a hint, by rank. No table holds one yet.
struct SoftTutorialsDef {
    // The key is the rank itself and not a position, so ranks may have gaps.
    Engine::OrderedMap<int, float> IdleTimeByRank;
};
BOOST_DESCRIBE_STRUCT(SoftTutorialsDef, (), (IdleTimeByRank))

} // namespace Definitions
