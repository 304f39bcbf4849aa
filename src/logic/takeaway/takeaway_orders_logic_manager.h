#pragma once

#include "core/events/game_event.h"
#include "core/helpers/date_time.h"
#include "core/injection/owned.h"
#include "logic/stations/installed_level.h"
#include "profile/level_data.h"
#include "services/game_state/logic_managers.h"

namespace AppSystems {
class MainGamePartContext;
class SaveTriggerManager;
class TimeManager;
} // namespace AppSystems

namespace Core {
class ProcessAggregator;
}

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;
class ReputationLevelLogicManager;
class RestaurantLogicManager;
class RewardsLogicManager;

enum class TakeawayOrdersState { OnCooldown, Generated, InProgress, Finished };

/// Offers three sets of dishes, has a cook make the one that is accepted, pays for it, and after a cooldown offers
/// three more. A call that does not fit the state does nothing.
class TakeawayOrdersLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override;

    TakeawayOrdersState State() const { return _state; }
    /// Shared, since the offers are dropped while their cards may still be shown.
    std::shared_ptr<const FeaturesData::GeneratedOrderData> GetGeneratedOrderData(int orderIndex) const;
    /// Null unless an offer has been accepted.
    std::shared_ptr<const FeaturesData::GeneratedOrderData> GeneratedOrderInProgressData() const;
    int GetBestOrderIndex() const { return Data().BestOrderIndex; }
    /// When the cooldown ends, on the game clock.
    Core::DateTime GetDateTimeOrdersAvailable() const;
    /// The first dish that the accepted order still lacks; empty when there is none.
    std::string GetNextOrderRecipeId() const;
    float GetCurrentOrderProgress01() const;

    void SelectAndStartOrder(int index);
    void CompleteRecipeInOrder(const std::string& recipeId);
    void CollectRewardForActiveOrder(bool doubleBonus);
    /// The dishes already made are lost.
    void CancelCurrentOrder();
    /// Ends the cooldown, for hard currency unless an ad has paid for it. The offers come with the next frame.
    bool TrySkipTimer(bool forAds);

    Core::GameEvent<TakeawayOrdersState> OnStateChanged;
    Core::GameEvent<> OnOrderRewardTaken;
    Core::GameEvent<> OnOrderCanceled;
    Core::GameEvent<> OnOrderProgressChanged;
    Core::GameEvent<const std::string&, double> OnCurrencyGetForOrder;

private:
    FeaturesData::OrdersData& Data() const { return _level.Data->Orders; }
    std::int64_t CooldownEndMs() const;
    int FinishedCount(const std::string& recipeId) const;
    void UpdateState();
    void CustomUpdate();
    void GenerateOrders();
    void Pay(const FeaturesData::IRewardData& reward, int times);
    void StartCooldown();

    AppSystems::MainGamePartContext* _context = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    CurrenciesLogicManager* _currencies = nullptr;
    ReputationLevelLogicManager* _reputation = nullptr;
    RestaurantLogicManager* _restaurant = nullptr;
    RewardsLogicManager* _rewards = nullptr;

    InstalledLevel _level;
    TakeawayOrdersState _state = TakeawayOrdersState::OnCooldown;
    Core::Owned<Core::ProcessAggregator> _processes;
};

} // namespace Game::FeaturesLogic
