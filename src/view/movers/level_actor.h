#pragma once

#include "core/injection/owned.h"
#include "engine/scene/component.h"

namespace Core {
class GameSubscribeAggregator;
class ProcessAggregator;
} // namespace Core

namespace Game::FeaturesView {

/// Something in the level's scene that acts on the level's logic. Its object outlives that logic by a few frames, so
/// whoever set it up stops it with `Uninit`.
class LevelActor : public Engine::Component {
public:
    /// Ends its coroutines, subscriptions and taps. It may be repeated, and may come before any set-up.
    virtual void Uninit();

protected:
    void InitActor();
    /// After the frame's logic, and before the widgets that follow the actor.
    void EveryFrame(std::function<void()> update);
    /// Wraps a tap's action so that it does nothing after `Uninit`.
    std::function<void()> WhileActing(std::function<void()> action) const { return _acting.Guard(std::move(action)); }
    /// Takes the point's position and rotation.
    void PlaceAt(const Engine::Transform& point);

    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<Core::GameSubscribeAggregator> _subscriptions;

private:
    void OnDestroyed() override { Uninit(); }

    Engine::Lifetime _acting;

    NERILO_FIELDS(LevelActor, Engine::Component)
};

/// Stops those of a map's actors that still exist.
template <typename Actors>
void UninitAll(const Actors& actors) {
    for (const auto& [id, actor] : actors) {
        if (actor) {
            actor->Uninit();
        }
    }
}

} // namespace Game::FeaturesView
