#pragma once

#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "platform/store/store.h"

#include <optional>

namespace Brevanto::Example {

struct ResultPurchase {
    bool IsSuccess = true;
    Platform::Product Product;
    Platform::PurchaseFailureReason PurchaseFailureReason = Platform::PurchaseFailureReason::Unknown;
};

/// Turns the store's callbacks into results, and confirms what is bought.
class IAPStoreListener final : public Platform::IStoreListener {
public:
    explicit IAPStoreListener(Platform::IStore& store) : _store(store) {}

    /// Throws when the store cannot start.
    Engine::Routine InitializeAsync(std::vector<Platform::ProductDefinition> catalog);

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message);
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::Product& product) override;
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) override;

    Engine::Event<Platform::IStore&> OnInitializedEvent;
    Engine::Event<const ResultPurchase&> OnResult;

private:
    Platform::IStore& _store;
    bool _answered = false;
    std::optional<Platform::InitializationFailureReason> _failure;
};

/// The application's side of purchasing. What is bought while nobody listens waits for `ProcessBoughtQueue`.
class InappController {
public:
    explicit InappController(IAPStoreListener& iapStoreListener);

    Engine::Routine Initialize(std::vector<Platform::ProductDefinition> catalog);
    /// Waits for the store if it is starting. Throws when there is no such product.
    Engine::Routine GetProductAsync(std::string id, Platform::Product* product) const;
    void Buy(const std::string& id) const;
    void SetIAPResult(const ResultPurchase& resultPurchase);
    void ProcessBoughtQueue();
    void RestorePurchases() const;

    Engine::Event<const ResultPurchase&> OnResultPurchase;

private:
    IAPStoreListener& _iapStoreListener;
    Platform::IStore* _storeController = nullptr;
    /// Alive while the store starts, however that ends.
    Engine::Token _starting;
    std::vector<Platform::Product> _boughtProducts;
    Engine::Lifetime _lifetime;
};

} // namespace Brevanto::Example
