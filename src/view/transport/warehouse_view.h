/*
 * Hands out what the level scene stores for its warehouse, unchanged and with no logic of its own.
 */
#pragma once

#include "engine/scene/transform.h"

namespace Game::FeaturesView {

class WorldSpaceInteractive;

/// The warehouse in the level's scene: what can be tapped, and where labels and the camera go.
class WarehouseView : public Engine::Component {
public:
    Engine::Vector3 IngredientChangeEffectOffset() const { return _ingredientChangeEffectOffset; }
    Engine::Vector3 ProblemIngredientsWidgetOffset() const { return _problemIngredientsWidgetOffset; }
    // Dereferences the handle, so the scene must have it assigned. The camera pivot below comes as
    // a pointer, which callers can test.
    WorldSpaceInteractive& InteractiveWarehouse() const { return *_interactiveWarehouse; }
    Engine::Transform* PivotCameraTarget() const { return _pivotCameraTarget.Get(); }

private:
    // Both offsets are added to the warehouse's position, so zero puts a label on the object's
    // origin.
    Engine::Vector3 _ingredientChangeEffectOffset{0};
    Engine::Vector3 _problemIngredientsWidgetOffset{0};
    Engine::Handle<WorldSpaceInteractive> _interactiveWarehouse;
    Engine::Handle<Engine::Transform> _pivotCameraTarget;

    NERILO_FIELDS(WarehouseView, Engine::Component, _ingredientChangeEffectOffset, _problemIngredientsWidgetOffset,
                  _interactiveWarehouse, _pivotCameraTarget)
};

} // namespace Game::FeaturesView
