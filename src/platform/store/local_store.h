#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/routine.h"
#include "platform/store/store.h"
#include "platform/store/store_ledger.h"

#include <map>

namespace Platform {

/// The desktop's stand-in for a store. It sells what settings/StoreCatalog.json lists, on a sheet that says that no
/// money is charged, and like a real store it reports a purchase again at every start until the game confirms it.
class LocalStore final : public IStore {
public:
    void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool success)> onRestored) override;

private:
    struct Listing {
        Platform::Product Product;
        std::string Icon;
    };

    void Later(std::function<void()> answer, float delaySeconds = 0);
    void Open(const std::vector<ProductDefinition>& products);
    void ReadCatalog(const std::vector<ProductDefinition>& products);
    void ShowSheet(const Listing& listing);
    void Sell(const Product& product);
    void Refuse(const Product& product, PurchaseFailureReason reason);
    void ReportOrders(bool confirmed);
    void Report(Product product, const StoreLedger::Order& order);
    bool TrySave(StoreLedger ledger);

    IStoreListener* _listener = nullptr;
    std::map<std::string, Listing> _listings;
    StoreLedger _ledger;
    bool _sheetOpen = false;
    Engine::Lifetime _lifetime;
};

} // namespace Platform
