#pragma once

#include "definitions/tutorial_defs.h"
#include "ui/dialogs/dialog_base.h"

namespace Engine {
struct PointerEvent;
}
namespace Game::FeaturesView {
class CamerasHolder;
class IWorldSpaceInteractive;
} // namespace Game::FeaturesView

namespace Ui {

class InputReceiver;

/// Catches all input, and does nothing with it.
class DialogHardTutorialInputBlocker final : public DialogBase {
public:
    void BuildView() { Mute = true; }

    NERILO_FIELDS(DialogHardTutorialInputBlocker, DialogBase)
};

/// The base of the unseen dialogs with which a step takes all input for itself.
class DialogHardTutorialReceiverBase : public DialogBase {
public:
    using Action = std::function<void()>;

protected:
    void ShowPointer(Engine::Transform& target, bool isRectTransform, float rotationZ);

    Engine::Handle<InputReceiver> _inputReceiver;

    NERILO_FIELDS(DialogHardTutorialReceiverBase, DialogBase, _inputReceiver)
};

/// Reports every click, or every press.
class DialogHardTutorialClickReceiver final : public DialogHardTutorialReceiverBase {
public:
    void BuildView(Definitions::TutorialPressEventType eventType, const Action& onClick);

    NERILO_FIELDS(DialogHardTutorialClickReceiver, DialogHardTutorialReceiverBase)
};

/// Reports every click, and may point at an element meanwhile.
class DialogHardTutorialHighlightElement final : public DialogHardTutorialReceiverBase {
public:
    void BuildView(Engine::RectTransform& target, bool showHand, float pointerRotationZ, const Action& onClick);

    NERILO_FIELDS(DialogHardTutorialHighlightElement, DialogHardTutorialReceiverBase)
};

/// Points at one element, passes on the presses that are on it, and counts them.
class DialogHardTutorialPressTargetRect final : public DialogHardTutorialReceiverBase {
public:
    /// `onPress` is for the last of the presses, and `onEmptyClick` for every tap until then, wherever it is.
    void BuildView(Engine::RectTransform& targetRoot, Definitions::TutorialPressEventType eventType,
                   int targetClicksCount, Action onPress, Action onEmptyClick, float pointerRotationZ);

private:
    void CustomUninit() override;
    void HandlePointerDown(Engine::PointerEvent& event);
    void HandlePointerUp(Engine::PointerEvent event);
    void HandleDrag(Engine::PointerEvent event);
    Engine::Handle<Engine::Object> FindTargetUnder(const Engine::PointerEvent& event) const;
    void CountPress();

    Engine::Handle<Engine::RectTransform> _targetRoot;
    Definitions::TutorialPressEventType _pressEventType{};
    Action _onPress;
    Action _onEmptyClick;
    Engine::Handle<Engine::Object> _currentRaycastTarget;
    bool _clickIsAvailable = false;
    bool _completed = false;
    int _clicksCount = 0;
    int _targetClicksCount = 0;

    NERILO_FIELDS(DialogHardTutorialPressTargetRect, DialogHardTutorialReceiverBase)
};

/// Points at one object of the scene, and passes on the first click whose ray meets it, whatever lies in front.
class DialogHardTutorialClickWorldSpaceInteractive final : public DialogHardTutorialReceiverBase {
public:
    void BuildView(Game::FeaturesView::IWorldSpaceInteractive& target, Engine::Transform& pointerTarget, Action onPress,
                   float pointerRotationZ);
    void ResetCompleted() { _completed = false; }

private:
    void HandleClick(const Engine::PointerEvent& event);

    Game::FeaturesView::CamerasHolder* _camerasHolder = nullptr;
    /// Only compared with what a ray meets, so it may have gone.
    const Game::FeaturesView::IWorldSpaceInteractive* _target = nullptr;
    Action _onPress;
    bool _completed = false;

    NERILO_FIELDS(DialogHardTutorialClickWorldSpaceInteractive, DialogHardTutorialReceiverBase)
};

} // namespace Ui
