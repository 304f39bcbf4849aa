/*
 * Makes the warehouse's component known to the engine's registry; its accessors are inline in the
 * header.
 */
#include "view/transport/warehouse_view.h"

#include "engine/scene/component_registry.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(WarehouseView)

} // namespace Game::FeaturesView
