#pragma once

#include "engine/base/handle.h"

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine
namespace Ui {
class ViewBuilderManager;
class WidgetSoftTutorialPointer;
} // namespace Ui

namespace Game::HardTutorials {

enum class TutorialPointerPriorityType { SoftTutorial = 1, QuestAssistant = 2 };

/// Owns the one hint pointer on the screen. Nobody can replace or hide that of a higher priority.
class TutorialPointerController {
public:
    TutorialPointerController();

    bool TryShowTutorialPointer(TutorialPointerPriorityType priorityType, Engine::RectTransform& target,
                                Engine::RectTransform& parent, float rotationZ);
    bool TryShowTutorialPointerWorldSpaceTarget(TutorialPointerPriorityType priorityType, Engine::Transform& target,
                                                Engine::RectTransform& parent, float rotationZ);
    void HideTutorialPointer(TutorialPointerPriorityType priorityType);

private:
    bool TryShow(TutorialPointerPriorityType priorityType, Engine::Transform& target, bool isRectTransform,
                 Engine::RectTransform& parent, float rotationZ);

    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    Engine::Handle<Ui::WidgetSoftTutorialPointer> _activeWidget;
    /// Below all priorities while no pointer is shown.
    TutorialPointerPriorityType _activePriority{};
};

} // namespace Game::HardTutorials
