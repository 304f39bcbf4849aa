/*
 * Describes idle hints as data: a processor returns a list of actions, and whoever plays them
 * tells the kinds apart by their dynamic type. SoftTutorialController calls GetNextAction() once
 * to choose a processor and again to play it, and repeats the question each idle frame while
 * nothing is offered. An implementation should therefore not treat a call as proof that its hint
 * was shown.
 */
#pragma once

#include "engine/ui/rect_transform.h"

#include <memory>
#include <vector>

namespace Game::HardTutorials {

struct ISoftTutorialAction {
    // Besides allowing deletion through the base, this makes the type polymorphic, which
    // dynamic_cast needs to recognise an action.
    virtual ~ISoftTutorialAction() = default;
};

enum class SoftTutorialTargetType { Rect, World };

/// Lasts until the next tap.
struct ShowPointerSoftTutorialAction final : ISoftTutorialAction {
    ShowPointerSoftTutorialAction(Engine::RectTransform& target, bool useOverlayAsParent, float pointerRotationZ)
        : TargetRect(&target), UseOverlayAsParent(useOverlayAsParent), PointerRotationZ(pointerRotationZ) {}
    // Sets the target type explicitly, as the default is Rect. The handle of the other kind stays
    // empty, so TargetType has to be checked before a target is used.
    ShowPointerSoftTutorialAction(Engine::Transform& targetWorld, float pointerRotationZ)
        : TargetType(SoftTutorialTargetType::World), TargetWorld(&targetWorld), PointerRotationZ(pointerRotationZ) {}

    static auto CreateRect(Engine::RectTransform& target, bool useOverlayAsParent, float pointerRotationZ) {
        return std::make_shared<ShowPointerSoftTutorialAction>(target, useOverlayAsParent, pointerRotationZ);
    }
    static auto CreateWorld(Engine::Transform& targetWorld, float pointerRotationZ) {
        return std::make_shared<ShowPointerSoftTutorialAction>(targetWorld, pointerRotationZ);
    }

    SoftTutorialTargetType TargetType = SoftTutorialTargetType::Rect;
    // A handle, because the target may be destroyed between the creation of the action and its
    // turn to be played.
    Engine::Handle<Engine::RectTransform> TargetRect;
    bool UseOverlayAsParent = false;
    Engine::Handle<Engine::Transform> TargetWorld;
    float PointerRotationZ = 0;
};

/// The scripted tutorial's start cuts it short.
struct WaitForSecondsSoftTutorialAction final : ISoftTutorialAction {
    explicit WaitForSecondsSoftTutorialAction(float seconds) : Seconds(seconds) {}

    const float Seconds;
};

/// One kind of hint for an idle player.
class SoftTutorialProcessorBase {
public:
    using Actions = std::vector<std::shared_ptr<ISoftTutorialAction>>;

    static constexpr float TutorialPointerAngle = 0;

    virtual ~SoftTutorialProcessorBase() = default;

    /// What the hint would do now, if anything. A null action ends it.
    virtual Actions GetNextAction() = 0;
};

} // namespace Game::HardTutorials
