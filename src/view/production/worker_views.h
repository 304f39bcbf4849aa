#pragma once

#include "engine/base/routine.h"
#include "view/movers/level_actor.h"

namespace Engine {
class Animator;
}

namespace Game::FeaturesView {

/// A worker at a production point. Each sets to work after a delay of its own, so that they do not move in step.
class FisherView : public LevelActor {
public:
    void Init();
    bool Inited() const { return _inited; }

    /// Show and hide the catch; for the animations to call.
    void ActivateContainer();
    void DeactivateContainer();

private:
    Engine::Routine StartFishing();

    Engine::Handle<Engine::Animator> _animator;
    Engine::OptionalHandle<Engine::Animator> _childAnimator;
    Engine::Handle<Engine::Object> _goContainerResources;
    bool _inited = false;

    NERILO_FIELDS(FisherView, LevelActor, _animator, _childAnimator, _goContainerResources)
};

/// A crane, whose animations can show and hide its load.
class CraneView : public Engine::Component {
public:
    void ActivateContainer();
    void DeactivateContainer();

private:
    Engine::Handle<Engine::Object> _goContainerResources;

    NERILO_FIELDS(CraneView, Engine::Component, _goContainerResources)
};

} // namespace Game::FeaturesView
