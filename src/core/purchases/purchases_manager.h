#pragma once

#include <string>

#include "core/coroutines/process_aggregator.h"
#include "core/managers/base_manager.h"
#include "core/purchases/purchase_callbacks.h"
#include "engine/base/ordered_map.h"

namespace Core {

class StaticPurchasesManager;

/// The application's way to the store. A bought product is confirmed only after it has been handed over, one per
/// frame, so that a purchase that is interrupted comes again at the next start.
class PurchasesManager final : public BaseManager {
public:
    PurchasesManager(std::string platform, CoroutineManager& coroutines, StaticPurchasesManager& shared);

    bool Loaded() const;
    const std::string& Platform() const { return _platform; }

    /// Starts the store with those of `purchaseIds` (game id to store id) that have a type; later calls only replace
    /// the default handlers. These get the products that no request of this run waits for. While `defaultPurchased`
    /// is empty, such products wait.
    void LoadStore(const Engine::OrderedMap<std::string, std::string>& purchaseIds,
                   const Engine::OrderedMap<std::string, ::Platform::ProductType>& productTypes,
                   PurchasedCallback defaultPurchased, PurchaseFailedCallback defaultFailed);
    /// While the condition is false, every bought product waits, unconfirmed.
    void SetDeliveryCondition(std::function<bool()> canDeliver) { _canDeliver = std::move(canDeliver); }
    /// Null when the store has no such product.
    const ::Platform::ProductMetadata* GetProductMetadata(const std::string& productId) const;
    /// Asks the store on the next frame. One of the callbacks follows, unless the application stops first.
    void PurchaseProduct(const std::string& productId, std::any purchaseData, PurchasedCallback purchased,
                         PurchaseFailedCallback failed);

private:
    void Init() override;
    void Uninit() override;
    Engine::Routine DeliverPurchases();

    std::string _platform;
    ProcessAggregator _processes;
    StaticPurchasesManager& _shared;
    std::function<bool()> _canDeliver;
};

} // namespace Core
