/*
 * Puts up, replaces and takes down the soft tutorial pointer. Both public show methods end in
 * TryShow, which turns down a request of lower priority than the pointer on the screen and
 * otherwise closes that one before it creates its own. The widget and its priority are set
 * together and cleared together, so a new way to show or hide must keep the two in step.
 */
#include "tutorial/soft/tutorial_pointer_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/dialogs/tutorial_pointers.h"
#include "ui/framework/view_builder_manager.h"

namespace Game::HardTutorials {

using Engine::RectTransform;

TutorialPointerController::TutorialPointerController() {
    Core::DependencyScope::Game().Inject(_viewBuilder);
}

bool TutorialPointerController::TryShowTutorialPointer(TutorialPointerPriorityType priorityType, RectTransform& target,
                                                       RectTransform& parent, float rotationZ) {
    return TryShow(priorityType, target, true, parent, rotationZ);
}

bool TutorialPointerController::TryShowTutorialPointerWorldSpaceTarget(TutorialPointerPriorityType priorityType,
                                                                       Engine::Transform& target, RectTransform& parent,
                                                                       float rotationZ) {
    return TryShow(priorityType, target, false, parent, rotationZ);
}

void TutorialPointerController::HideTutorialPointer(TutorialPointerPriorityType priorityType) {
    // An equal priority passes: SoftTutorial (1) can hide its own pointer, but not one of
    // QuestAssistant (2).
    if (priorityType >= _activePriority) {
        _viewBuilder->CloseWidget(std::exchange(_activeWidget, nullptr));
        _activePriority = {};
    }
}

bool TutorialPointerController::TryShow(TutorialPointerPriorityType priorityType, Engine::Transform& target,
                                        bool isRectTransform, RectTransform& parent, float rotationZ) {
    if (priorityType < _activePriority) {
        return false;
    }
    // Cannot be turned down here, since the check above has ruled out a higher active priority.
    HideTutorialPointer(priorityType);
    _activeWidget = _viewBuilder->CreateSoftTutorialPointer(nullptr, parent, target, isRectTransform);
    _activeWidget->SetRotationZ(rotationZ);
    _activePriority = priorityType;
    return true;
}

} // namespace Game::HardTutorials
