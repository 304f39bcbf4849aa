#pragma once

#include "engine/base/math.h"
#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"

namespace Game::FeaturesView {
class CamerasHolder;
}

namespace Ui {

class UiManager;

/// A widget that floats over a point of the scene, and keeps its size relative to the scene as the camera zooms.
class WidgetOnSceneBase : public WidgetGameBase {
public:
    /// The orthographic size at which the scale is 1.
    static constexpr float MaxCameraSize = 25;

protected:
    void StartFollowing();
    /// After the frame's logic, and before the widget is placed.
    void EveryFrame(std::function<void()> update);

private:
    virtual Engine::Vector3 TargetPosition() const = 0;
    Engine::Routine FollowTarget();
    void MoveToTarget();
    void AdjustScale();

    Game::FeaturesView::CamerasHolder* _camerasHolder = nullptr;
    UiManager* _uiManager = nullptr;
    bool _constantScale = false;
    float _scaleMultiplier = 1;

    NERILO_FIELDS(WidgetOnSceneBase, WidgetGameBase, _constantScale, _scaleMultiplier)
};

/// Stays over a fixed point.
class WidgetOnSceneLockedOnPositionBase : public WidgetOnSceneBase {
public:
    void ChangePivot(Engine::Vector3 pivot) { _pivot = pivot; }

protected:
    void InitOnSceneBase(Engine::Vector3 pivot);

private:
    Engine::Vector3 TargetPosition() const override { return _pivot; }

    Engine::Vector3 _pivot{0};

    NERILO_FIELDS(WidgetOnSceneLockedOnPositionBase, WidgetOnSceneBase)
};

/// Follows an object, at an offset in the world.
class WidgetOnSceneLockedOnTransformBase : public WidgetOnSceneBase {
public:
    void ChangePivot(Engine::Transform& pivot, Engine::Vector3 offset);

protected:
    void InitOnSceneBase(Engine::Transform& pivot);

private:
    Engine::Vector3 TargetPosition() const override;

    Engine::Handle<Engine::Transform> _pivot;
    Engine::Vector3 _offset{0};

    NERILO_FIELDS(WidgetOnSceneLockedOnTransformBase, WidgetOnSceneBase, _offset)
};

} // namespace Ui
