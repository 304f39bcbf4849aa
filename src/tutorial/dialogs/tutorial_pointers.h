#pragma once

#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"

namespace Game::FeaturesView {
class CamerasHolder;
}

namespace Ui {

class UiManager;

/// A hand that stays on the middle of a rectangle, or on an object of the scene. It stays behind when its target goes.
class WidgetTutorialPointerBase : public WidgetGameBase {
public:
    void BuildView(Engine::Transform& target, bool isRectTransform);
    /// Anticlockwise, about the fingertip.
    void SetRotationZ(float degrees) const;

private:
    Engine::Routine FollowTarget() const;
    void MoveToTarget() const;

    UiManager* _uiManager = nullptr;
    Game::FeaturesView::CamerasHolder* _camerasHolder = nullptr;
    Engine::Handle<Engine::Transform> _targetTransform;
    bool _isRectTransform = false;

    NERILO_FIELDS(WidgetTutorialPointerBase, WidgetGameBase)
};

class WidgetHardTutorialPointer final : public WidgetTutorialPointerBase {
    NERILO_FIELDS(WidgetHardTutorialPointer, WidgetTutorialPointerBase)
};

class WidgetSoftTutorialPointer final : public WidgetTutorialPointerBase {
    NERILO_FIELDS(WidgetSoftTutorialPointer, WidgetTutorialPointerBase)
};

} // namespace Ui
