#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/logging/logger.h"
#include "core/purchases/purchase_callbacks.h"

namespace Core {

/// The side of purchasing that lasts as long as the process: it listens to the store across soft restarts, and keeps
/// each paid product, unconfirmed, until some application is there to take it.
class StaticPurchasesManager final : public Platform::IStoreListener {
public:
    explicit StaticPurchasesManager(Platform::IStore& store) : _store(store) {}

    bool Loaded() const { return _state == StoreState::Loaded; }
    const Platform::Product* GetProduct(const std::string& productId) const { return _store.FindProduct(productId); }

    /// Starts the store unless that has been done; in any case replaces the default handlers.
    void LoadStore(std::vector<Platform::ProductDefinition> products, PurchaseCallbacks defaults);
    void Purchase(const std::string& productId, PurchaseCallbacks callbacks);
    /// Hands over the oldest paid product that has a handler, and confirms it once what it gave is on the disk.
    void DeliverNext();
    /// Drops every callback into the application, which is about to go.
    void ForgetHandlers();

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override;
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) override;

private:
    enum class StoreState { NotLoaded, Initializing, Loaded };

    void Deliver(const Platform::Product& product, const PurchaseCallbacks& callbacks);
    void ConfirmPurchase(const Platform::Product& product);
    void ConfirmSavedPurchases();

    Logger _logger = Logger::For<StaticPurchasesManager>();
    Platform::IStore& _store;
    StoreState _state = StoreState::NotLoaded;
    std::map<std::string, PurchaseCallbacks> _sessionPurchases;
    std::deque<Platform::Product> _pendingForProcess;
    std::vector<Platform::Product> _deliveredUnsaved;
    PurchaseCallbacks _defaults;
};

} // namespace Core
