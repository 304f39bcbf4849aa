#pragma once

#include "core/purchases/purchase_callbacks.h"
#include "services/game_state/logic_managers.h"

namespace AppSystems {
class AnalyticsEventManager;
class SaveTriggerManager;
struct GameContext;
} // namespace AppSystems
namespace Core {
class PurchasesManager;
}

namespace Game::FeaturesLogic {

class OffersLogicManager;

/// Ties the in-app offers to the store. A paid product stays with the store, unconfirmed, for as long as it could not
/// be granted: until the offers exist, and while no level is installed.
class PurchasesLogicManager final : public AppSystems::IGlobalLogicManager {
public:
    /// Registers the products and starts the store.
    void Init() override;
    bool IsInitialized() const;

    /// `productId` is a `GamePurchaseId`. One of the callbacks follows on a later frame.
    void Purchase(const std::string& productId, Core::PurchasedCallback successCallback,
                  Core::PurchaseFailedCallback failCallback);
    /// Counts a store purchase that has been granted, reports it and saves.
    void RecordPurchase(const Platform::Product& product);

    /// Empty for a receipt that names none.
    static std::string ReadOrderId(const std::string& receipt);

private:
    bool CanGrantPurchases() const;
    void DefaultPurchaseHandler(const Platform::Product& product);
    static void DefaultPurchaseFailureHandler(const Core::IPurchaseFailure& failure);

    AppSystems::GameContext* _context = nullptr;
    AppSystems::AnalyticsEventManager* _analytics = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    Core::PurchasesManager* _purchases = nullptr;
    OffersLogicManager* _offers = nullptr;
};

} // namespace Game::FeaturesLogic
