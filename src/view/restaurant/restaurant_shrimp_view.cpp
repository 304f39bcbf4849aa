#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "view/world/world_space_interactive.h"

namespace Game::FeaturesView {

/// The mascot at the gate, who answers a tap with one of two tricks.
class RestaurantShrimpView : public Engine::Component {
    void OnStarted() override {
        _worldSpaceInteractive->Init(
            [this] { _animator->SetTrigger(Engine::Random::Drawing().Range(0, 2) == 0 ? "Tap1" : "Tap2"); });
    }

    Engine::Handle<WorldSpaceInteractive> _worldSpaceInteractive;
    Engine::Handle<Engine::Animator> _animator;

    NERILO_FIELDS(RestaurantShrimpView, Engine::Component, _worldSpaceInteractive, _animator)
};

NERILO_REGISTER_COMPONENT(RestaurantShrimpView)

} // namespace Game::FeaturesView
