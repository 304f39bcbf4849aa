/*
 * Gives actors of the scene a common set-up and stop. Their coroutines and subscriptions sit in
 * two injected aggregators, which `Uninit` empties, while renewing the lifetime disables the tap
 * actions guarded by it.
 */
#include "view/movers/level_actor.h"

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "engine/scene/transform.h"
#include "logic/stations/simulation.h"

namespace Game::FeaturesView {

void LevelActor::InitActor() {
    Core::DependencyScope::Game().Inject(_processes, _subscriptions);
}

void LevelActor::Uninit() {
    _acting.Renew();
    // Null when `InitActor` never ran, as for an actor destroyed before its set-up. Both
    // aggregators are injected together, so one check covers both.
    if (_processes) {
        _processes->Uninit();
        _subscriptions->ClearSubscriptions();
    }
}

void LevelActor::EveryFrame(std::function<void()> update) {
    _processes->RegisterCoroutine(FeaturesLogic::EveryFrame([update = std::move(update)](float) { update(); }),
                                  Core::CoroutineOrder::UpdateViews);
}

void LevelActor::PlaceAt(const Engine::Transform& point) {
    GetTransform().SetPosition(point.Position());
    GetTransform().SetRotation(point.Rotation());
}

} // namespace Game::FeaturesView
