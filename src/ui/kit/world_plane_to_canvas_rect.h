#pragma once

#include "engine/scene/transform.h"

#include <array>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Game::FeaturesView {
class CamerasHolder;
}

namespace Ui {

class UiManager;

/// Fits its rectangle over a level patch of the world, as far as the scene's camera has it on screen.
class WorldPlaneToCanvasRect final : public Engine::Component {
public:
    /// The middle of the patch. Without sizes, those of the template hold.
    void SetData(Engine::Transform& worldPosTransform);
    void SetData(Engine::Transform& worldPosTransform, float worldSizeX, float worldSizeZ);

    /// The rectangle has no size while no corner is in view. Does nothing until there is a patch.
    void UpdateUi();

private:
    void OnCreated() override;
    /// The two on the side of lesser x first.
    std::array<Engine::Vector3, 4> WorldCorners() const;
    bool IsInView(Engine::Vector3 point) const;
    Engine::Vector2 ToCanvas(Engine::Vector3 point, const Engine::RectTransform& parent) const;

    Game::FeaturesView::CamerasHolder* _camerasHolder = nullptr;
    UiManager* _uiManager = nullptr;

    float _worldSizeX = 0;
    float _worldSizeZ = 0;
    /// Markers that are put on the corners.
    std::vector<Engine::Handle<Engine::RectTransform>> _debugViews;
    Engine::Handle<Engine::Transform> _worldPosTransform;

    NERILO_FIELDS(WorldPlaneToCanvasRect, Component, _worldSizeX, _worldSizeZ, _debugViews)
};

} // namespace Ui
