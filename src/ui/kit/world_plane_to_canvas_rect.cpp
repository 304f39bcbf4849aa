/*
 * Projects the four corners of a flat patch of the world into the parent's rectangle and fits this
 * one to them. The result holds for the moment of the call: after the camera or the patch has
 * moved, `UpdateUi` has to run again.
 */
#include "ui/kit/world_plane_to_canvas_rect.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/ui_manager.h"
#include "view/camera/cameras_holder.h"

#include <algorithm>

namespace Ui {

using namespace Engine;

NERILO_REGISTER_COMPONENT(WorldPlaneToCanvasRect)

void WorldPlaneToCanvasRect::OnCreated() {
    Core::DependencyScope::Game().Inject(_camerasHolder, _uiManager);
}

void WorldPlaneToCanvasRect::SetData(Transform& worldPosTransform) {
    _worldPosTransform = &worldPosTransform;
}

void WorldPlaneToCanvasRect::SetData(Transform& worldPosTransform, float worldSizeX, float worldSizeZ) {
    SetData(worldPosTransform);
    _worldSizeX = worldSizeX;
    _worldSizeZ = worldSizeZ;
}

void WorldPlaneToCanvasRect::UpdateUi() {
    if (!_worldPosTransform) {
        return;
    }
    RectTransform& rect = RectTransform::Of(GetObject());
    const auto worldCorners = WorldCorners();
    // One corner in view is enough to go on. Otherwise only the size changes, and the position
    // stays as it was.
    if (std::ranges::none_of(worldCorners, [this](Vector3 corner) { return IsInView(corner); })) {
        rect.SetSizeDelta(Vector2(0));
        return;
    }

    const RectTransform& parent = RectTransform::Of(*GetObject().Parent());
    std::array<Vector2, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        corners[index] = ToCanvas(worldCorners[index], parent);
        // The template may list fewer markers than corners, or none.
        if (index < _debugViews.size()) {
            _debugViews[index]->SetPosition(parent.TransformPoint({corners[index], 0}));
        }
    }

    // The midpoints of the two sides give the width, all four corners the height. Corners (0, 0),
    // (20, 100), (80, 100) and (100, 0) have midpoints (10, 50) and (90, 50), so the rectangle is
    // 80 by 100 round (50, 50).
    const Vector2 firstSide = (corners[0] + corners[1]) / 2.0f;
    const Vector2 secondSide = (corners[2] + corners[3]) / 2.0f;
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](Vector2 corner) { return corner.y; });
    rect.SetSizeDelta({std::abs(firstSide.x - secondSide.x), highest.y - lowest.y});
    rect.SetAnchoredPosition((firstSide + secondSide) / 2.0f);
}

std::array<Vector3, 4> WorldPlaneToCanvasRect::WorldCorners() const {
    const Vector3 middle = _worldPosTransform->Position();
    const Vector3 x(_worldSizeX / 2, 0, 0);
    const Vector3 z(0, 0, _worldSizeZ / 2);
    // `UpdateUi` pairs the corners by this order. Sizes 4 and 2 round the origin give (-2, 0, -1),
    // (-2, 0, 1), (2, 0, 1) and (2, 0, -1). The sides follow the world's axes, whatever the
    // transform's rotation.
    return {middle - x - z, middle - x + z, middle + x + z, middle + x - z};
}

bool WorldPlaneToCanvasRect::IsInView(Vector3 point) const {
    const Vector2 viewport = _camerasHolder->MainCamera().WorldToViewportPoint(point);
    // Clamping leaves a point as it is only when both coordinates lie from 0 to 1, edges included.
    return viewport == glm::clamp(viewport, 0.0f, 1.0f);
}

Vector2 WorldPlaneToCanvasRect::ToCanvas(Vector3 point, const RectTransform& parent) const {
    const Camera& camera = _camerasHolder->MainCamera();
    const Vector3 screen = camera.WorldToScreenPoint(point);
    // Ground that lies behind the camera is below the screen, though it projects above.
    return screen.z < 0 ? _uiManager->ScreenToRect(parent, {screen.x, 0})
                        : _uiManager->WorldPointToCanvasRestricted(camera, point, parent);
}

} // namespace Ui
