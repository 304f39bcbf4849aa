/*
 * Passes a tap on to the one action set by Init, or to nobody when there is none.
 */
#include "view/world/world_space_interactive.h"

#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

void WorldSpaceInteractive::Init(std::function<void()> onClick) {
    // An empty function thus clears the action; wrapped, it would throw at the tap.
    Uninit();
    if (onClick) {
        _onClick = [onClick = std::move(onClick)](Engine::Vector3) { onClick(); };
    }
}

void WorldSpaceInteractive::NotifyClicked(Engine::Vector3 point) {
    // A copy, since the action may replace itself.
    if (const auto onClick = _onClick) {
        onClick(point);
    }
}

NERILO_REGISTER_COMPONENT(WorldSpaceInteractive)

} // namespace Game::FeaturesView
