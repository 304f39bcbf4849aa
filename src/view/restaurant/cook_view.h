#pragma once

#include "view/movers/level_actor.h"
#include "view/movers/nav_mesh_mover.h"

namespace Engine {
class Animator;
}
namespace Game::FeaturesData {
enum class CookState;
}
namespace Game::FeaturesLogic {
class CookLogic;
class RestaurantLogicManager;
} // namespace Game::FeaturesLogic

namespace Game::FeaturesView {

class CookPlaceView;
class RestaurantConfigurationView;

/// A cook's figure. It walks between the counter and the fridge, and tells the logic when it has arrived.
class CookView : public LevelActor {
public:
    void Init(int cookId);
    void Uninit() override;
    /// Puts the cook at the counter, to start the present state over from there.
    void SetRestaurantConfiguration(const RestaurantConfigurationView& layout);

private:
    void HandleStateChanged(FeaturesData::CookState newState);
    void WalkTo(const Engine::Transform& point, void (FeaturesLogic::CookLogic::*onArrival)() = nullptr);
    float DistanceTo(const Engine::Transform& point) const;

    FeaturesLogic::RestaurantLogicManager* _restaurant = nullptr;
    Engine::Handle<Engine::Animator> _animator;

    int _cookId = 0;
    FeaturesLogic::CookLogic* _cookLogic = nullptr;
    Engine::Handle<CookPlaceView> _cookPlaceView;
    std::optional<NavMeshMover> _navMeshMover;

    NERILO_FIELDS(CookView, LevelActor, _animator)
};

} // namespace Game::FeaturesView
