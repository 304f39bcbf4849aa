/*
 * Dialogs that take over the input of a tutorial step and turn it into callbacks, some with a hand
 * that points at the target. The plain ones pass on what the input receiver reports. The press
 * counter looks for an object under the pointer within its target, sends down, up and click to it
 * by hand, and calls back when the wanted number is reached. The scene variant casts a ray through
 * the click and notifies the wanted object. Once completed, these last two ignore further presses.
 */
#include "tutorial/dialogs/tutorial_receivers.h"

#include "engine/physics/collider.h"
#include "engine/ui/events/dispatch.h"
#include "tutorial/dialogs/tutorial_pointers.h"
#include "ui/framework/view_support.h"
#include "ui/kit/call_if_set.h"
#include "ui/kit/input/input_receiver.h"
#include "ui/kit/input/ui_raycast_helper.h"
#include "view/camera/cameras_holder.h"
#include "view/world/world_space_interactive.h"

namespace Ui {

using namespace Engine;
using Definitions::TutorialPressEventType;
using Game::FeaturesView::IWorldSpaceInteractive;

namespace {

// Measured from the start of the ray, so an object farther away than this cannot be clicked.
constexpr float RayLength = 1000;

} // namespace

NERILO_REGISTER_COMPONENT(DialogHardTutorialInputBlocker)
NERILO_REGISTER_COMPONENT(DialogHardTutorialClickReceiver)
NERILO_REGISTER_COMPONENT(DialogHardTutorialHighlightElement)
NERILO_REGISTER_COMPONENT(DialogHardTutorialPressTargetRect)
NERILO_REGISTER_COMPONENT(DialogHardTutorialClickWorldSpaceInteractive)

void DialogHardTutorialReceiverBase::ShowPointer(Transform& target, bool isRectTransform, float rotationZ) {
    _viewBuilder->CreateHardTutorialPointer(this, GetTransform(), target, isRectTransform)->SetRotationZ(rotationZ);
}

void DialogHardTutorialClickReceiver::BuildView(TutorialPressEventType eventType, const Action& onClick) {
    Mute = true;
    switch (eventType) {
    case TutorialPressEventType::Click:
        _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, onClick);
        return;
    case TutorialPressEventType::PointerDown:
        _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerDownEvent, onClick);
        return;
    }
    // Reached only by a value that neither case handles, since both of them return.
    throw ArgumentException("eventType is out of range: {}", static_cast<int>(eventType));
}

void DialogHardTutorialHighlightElement::BuildView(RectTransform& target, bool showHand, float pointerRotationZ,
                                                   const Action& onClick) {
    Mute = true;
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, onClick);
    if (showHand) {
        ShowPointer(target, true, pointerRotationZ);
    }
}

void DialogHardTutorialPressTargetRect::BuildView(RectTransform& targetRoot, TutorialPressEventType eventType,
                                                  int targetClicksCount, Action onPress, Action onEmptyClick,
                                                  float pointerRotationZ) {
    using Self = DialogHardTutorialPressTargetRect;
    Mute = true;
    _targetRoot = &targetRoot;
    _pressEventType = eventType;
    _targetClicksCount = targetClicksCount;
    _onPress = std::move(onPress);
    _onEmptyClick = std::move(onEmptyClick);
    _completed = _clickIsAvailable = false;
    _clicksCount = 0;
    ShowPointer(targetRoot, true, pointerRotationZ);
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerDownEvent, this, &Self::HandlePointerDown);
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerUpEvent, this, &Self::HandlePointerUp);
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerDragEvent, this, &Self::HandleDrag);
}

void DialogHardTutorialPressTargetRect::CustomUninit() {
    _currentRaycastTarget = nullptr;
    DialogHardTutorialReceiverBase::CustomUninit();
}

void DialogHardTutorialPressTargetRect::HandlePointerDown(PointerEvent& event) {
    if (_completed) {
        return;
    }
    // Set wherever the press lands, so that a release off the target can still report an empty
    // click.
    _clickIsAvailable = true;
    _currentRaycastTarget = FindTargetUnder(event);
    Dispatch::Bubble(_currentRaycastTarget.Get(), &IPointerDownHandler::OnPointerDown, event);
    // Emptying the field here keeps the release that follows from counting the same press again.
    // For the other event type the short circuit leaves the object in place, and the release
    // counts it.
    if (_pressEventType == TutorialPressEventType::PointerDown && std::exchange(_currentRaycastTarget, nullptr)) {
        CountPress();
    }
}

void DialogHardTutorialPressTargetRect::HandlePointerUp(PointerEvent event) {
    if (_completed) {
        return;
    }
    // Taken out of the field before anything is dispatched, so that one press leads to one release
    // at most.
    if (const Handle<Object> target = std::exchange(_currentRaycastTarget, nullptr)) {
        Dispatch::Bubble(target.Get(), &IPointerUpHandler::OnPointerUp, event);
        // A release that arrives cancelled still sends the up, so the object can end its pressed
        // state, but no click follows and nothing is counted.
        if (!event.Cancelled) {
            Dispatch::Bubble(target.Get(), &IPointerClickHandler::OnPointerClick, event);
        }
        // A click that the button declined has bought nothing, and the line could not go on from it.
        if (!event.Cancelled) {
            CountPress();
        }
    }
    if (_clickIsAvailable) {
        CallIfSet(_onEmptyClick);
    }
}

void DialogHardTutorialPressTargetRect::HandleDrag(PointerEvent event) {
    // Any drag rules out the empty click of this press, but a drag that stays on the target leaves
    // the press itself alive.
    _clickIsAvailable = false;
    // Leaving the target sends an exit and forgets the object, so the later release neither clicks
    // nor counts, even if the pointer has come back by then.
    if (_currentRaycastTarget && !FindTargetUnder(event)) {
        const Handle<Object> target = std::exchange(_currentRaycastTarget, nullptr);
        Dispatch::Bubble(target.Get(), &IPointerExitHandler::OnPointerExit, event);
    }
}

Handle<Object> DialogHardTutorialPressTargetRect::FindTargetUnder(const PointerEvent& event) const {
    Handle<Object> target;
    // When the root has gone the result stays empty, and the press is treated as one beside the
    // target.
    if (_targetRoot) {
        UiRaycastHelper::TryRaycastOnTarget(event, _targetRoot->GetObject(), target);
    }
    return target;
}

void DialogHardTutorialPressTargetRect::CountPress() {
    // With a target of 3, the third press raises the counter from 2 to 3 and completes. The target
    // must be at least 1, because the counter is already 1 at the first comparison. The flag is
    // set before the callback, so input that arrives during it is ignored.
    if (++_clicksCount == _targetClicksCount) {
        _completed = true;
        CallIfSet(_onPress);
    }
}

void DialogHardTutorialClickWorldSpaceInteractive::BuildView(IWorldSpaceInteractive& target, Transform& pointerTarget,
                                                             Action onPress, float pointerRotationZ) {
    Core::DependencyScope::Game().Inject(_camerasHolder);
    Mute = true;
    _target = &target;
    _onPress = std::move(onPress);
    _completed = false;
    ShowPointer(pointerTarget, false, pointerRotationZ);
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, this,
                                          &DialogHardTutorialClickWorldSpaceInteractive::HandleClick);
}

void DialogHardTutorialClickWorldSpaceInteractive::HandleClick(const PointerEvent& event) {
    if (_completed) {
        return;
    }
    for (const RaycastHit& hit : RaycastAll(_camerasHolder->MainCamera().ScreenPointToRay(event.Position), RayLength)) {
        auto* interactive = hit.Target->GetObject().FindComponent<IWorldSpaceInteractive>();
        // A hit without the component gives null, which cannot match, since _target was taken from
        // a reference.
        if (interactive == _target) {
            // Set before both calls, because a callback may use ResetCompleted to ask for another
            // click, and setting the flag afterwards would undo that.
            _completed = true;
            interactive->NotifyClicked(hit.Point);
            CallIfSet(_onPress);
            return;
        }
    }
}

} // namespace Ui
