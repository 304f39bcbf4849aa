/*
 * Animates the workers of a production point: a fisher starts fishing after a random wait, and
 * fishers and cranes alike show or hide a container object on request.
 */
#include "view/production/worker_views.h"

#include "core/coroutines/process_aggregator.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

namespace {
constexpr float LongestStartDelay = 4;
}

NERILO_REGISTER_COMPONENT(FisherView)
NERILO_REGISTER_COMPONENT(CraneView)

void FisherView::Init() {
    // Provides the aggregator that the coroutine below is registered with.
    InitActor();
    _inited = true;
    DeactivateContainer();
    _processes->RegisterCoroutine(StartFishing());
}

Engine::Routine FisherView::StartFishing() {
    // Each fisher draws its own wait of 0 to 4 seconds, so that a group does not move in step.
    co_yield Core::CoroutineSystemWaitForSeconds(Engine::Random::Drawing().Range(0.0f, LongestStartDelay));
    _animator->SetTrigger("Fishing");
    // The second animator is optional, and is triggered in the same step to stay in time with the
    // first.
    if (_childAnimator) {
        _childAnimator->SetTrigger("Fishing");
    }
}

void FisherView::ActivateContainer() {
    _goContainerResources->SetActive(true);
}

void FisherView::DeactivateContainer() {
    _goContainerResources->SetActive(false);
}

void CraneView::ActivateContainer() {
    _goContainerResources->SetActive(true);
}

void CraneView::DeactivateContainer() {
    _goContainerResources->SetActive(false);
}

} // namespace Game::FeaturesView
