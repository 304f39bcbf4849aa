#pragma once

#include "view/movers/level_actor.h"
#include "view/movers/nav_mesh_mover.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Engine {
class Animator;
class ModelRenderer;
} // namespace Engine
namespace Game::FeaturesLogic {
class RestaurantLogicManager;
}

namespace Game::FeaturesView {

class GameScreensController;
class RestaurantConfigurationView;
class VfxCommonViewController;

/// Details of a look, of which at most one is shown.
struct VisualsRandomGroupSingle {
    bool CanBeEmpty = false;
    std::vector<Engine::Handle<Engine::Object>> Options;

    NERILO_RECORD(VisualsRandomGroupSingle, CanBeEmpty, Options)
};

/// A guest's figure. It queues, sits, eats and leaves; the order moves on when it has sat down and when it has left.
class VisitorView : public LevelActor {
public:
    void Init(int visitorId);
    void Uninit() override;
    /// With `isSpawn` the visitor comes from down the street; with `immediate` it jumps to where its state puts it.
    void SetRestaurantConfiguration(const RestaurantConfigurationView& layout, bool isSpawn, bool immediate);
    void ForceFinishMovement() { _navMeshMover->ForceFinishMovement(); }
    bool IsInQueue() const { return _orderId < 0; }

    /// Each of the seed's digits, from the last, chooses one detail.
    void ApplyVisualsRandom(std::int64_t seed);

private:
    enum class Pose { Standing, Walking, Sitting, Eating };

    void TryFindOrder();
    void UpdateState(bool immediate);
    void UpdateQueueState(bool immediate);
    void UpdateOrderState(bool immediate);
    void StandInQueue();
    void GoToTable(bool fromQueueHead);
    void SitToPlaceAndMakeOrder();
    void PlaceAtTable();
    void Leave(bool fromDoor);
    void SetPose(Pose pose);
    void FidgetInQueue();
    void SetRandomWaitQueueAnimation();
    const Engine::Transform& TablePoint() const;
    float MoveSpeed() const;

    void HandleOrderStateChanged(int orderId);
    void HandleVisitorsQueueChanged();
    void HandleOrderBillPaid(int orderId, double bill, bool tips);

    AppSystems::MainGamePartContext* _context = nullptr;
    FeaturesLogic::RestaurantLogicManager* _restaurant = nullptr;
    VfxCommonViewController* _vfx = nullptr;
    GameScreensController* _screens = nullptr;

    Engine::Handle<Engine::Animator> _animator;
    Engine::Vector3 _sitOffset{0};
    /// Their texture offset picks the colours of the clothes.
    std::vector<Engine::Handle<Engine::ModelRenderer>> _renderers;
    std::vector<Engine::Handle<Engine::Object>> _randomStateObjects;
    std::vector<VisualsRandomGroupSingle> _randomGroupsSingle;

    int _visitorId = 0;
    int _orderId = -1;
    int _lastQueueIndex = -1;
    float _queueAnimationTriggerRandomDelay = 0;
    double _lastTimeQueueAnimationTriggered = 0;
    std::optional<NavMeshMover> _navMeshMover;
    Engine::Handle<const RestaurantConfigurationView> _restaurantConfigurationView;

    NERILO_FIELDS(VisitorView, LevelActor, _animator, _sitOffset, _renderers, _randomStateObjects, _randomGroupsSingle)
};

} // namespace Game::FeaturesView
