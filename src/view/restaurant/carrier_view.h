/*
 * Ties one carrier's figure to its logic: Init has to run first, then SetRestaurantConfiguration,
 * and after that events and a frame callback keep the figure up to date.
 */
#pragma once

#include "view/movers/level_actor.h"
#include "view/movers/managed_nav_mesh_mover.h"

namespace Core {
class ResourceManager;
}
namespace Engine {
class Animator;
}
namespace Game::FeaturesData {
enum class CarrierState;
}
namespace Game::FeaturesLogic {
class CarrierLogic;
struct IngredientResourceInfo;
} // namespace Game::FeaturesLogic

namespace Game::FeaturesView {

class GameScreensController;
class RestaurantConfigurationView;
class WorldSpaceInteractive;

/// A carrier's figure. It only follows its logic's progress between the warehouse and the kitchen.
class CarrierView : public LevelActor {
public:
    void Init(int carrierId, std::function<void()> onClick);
    // Keeps a handle to the layout, not a copy. With immediate set, the figure jumps to its
    // progress instead of moving there.
    void SetRestaurantConfiguration(const RestaurantConfigurationView& layout, bool immediate);

private:
    void HandleStateChanged(FeaturesData::CarrierState newState, bool immediate);
    void HandleIngredientResourceUnloaded(const FeaturesLogic::IngredientResourceInfo& unloaded);
    void UpdateBox();

    Core::ResourceManager* _resources = nullptr;
    GameScreensController* _screens = nullptr;

    Engine::Handle<WorldSpaceInteractive> _worldSpaceInteractive;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::Object> _pivotBox;

    // Borrowed from the logic manager, and null until Init.
    FeaturesLogic::CarrierLogic* _carrierLogic = nullptr;
    Engine::Handle<const RestaurantConfigurationView> _restaurantConfigurationView;
    // Empty until Init, because it is built on the actor's transform.
    std::optional<ManagedNavMeshMover> _managedNavMeshMover;
    // The box in hand, which UpdateBox destroys before it makes another.
    Engine::Handle<Engine::Object> _goCurrentBox;

    NERILO_FIELDS(CarrierView, LevelActor, _worldSpaceInteractive, _animator, _pivotBox)
};

} // namespace Game::FeaturesView
