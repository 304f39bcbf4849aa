/*
 * Registers the two hub components, whose accessors are defined inline in the header.
 */
#include "view/transport/transport_hubs_view.h"

#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

NERILO_REGISTER_COMPONENT(TransportHubView)
NERILO_REGISTER_COMPONENT(TransportHubsView)

} // namespace Game::FeaturesView
