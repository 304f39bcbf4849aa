/*
 * Connects the game to the shared purchases manager, which does the store work. Requests are put
 * off to the next frame, and a coroutine asks for finished purchases frame by frame while delivery
 * is allowed.
 */
#include "core/purchases/purchases_manager.h"

#include "core/purchases/static_purchases_manager.h"

namespace Core {

PurchasesManager::PurchasesManager(std::string platform, CoroutineManager& coroutines, StaticPurchasesManager& shared)
    : _platform(std::move(platform)), _processes(coroutines), _shared(shared) {}

void PurchasesManager::Init() {
    _processes.RegisterCoroutine(DeliverPurchases());
}

void PurchasesManager::Uninit() {
    // Goes first, because the coroutine and the waiting requests use what the next lines clear.
    _processes.Uninit();
    _canDeliver = nullptr;
    _shared.ForgetHandlers();
}

bool PurchasesManager::Loaded() const {
    return _shared.Loaded();
}

void PurchasesManager::LoadStore(const Engine::OrderedMap<std::string, std::string>& purchaseIds,
                                 const Engine::OrderedMap<std::string, ::Platform::ProductType>& productTypes,
                                 PurchasedCallback defaultPurchased, PurchaseFailedCallback defaultFailed) {
    std::vector<::Platform::ProductDefinition> products;
    for (const auto& [id, storeId] : purchaseIds) {
        // An id without a product type is left out of the store's list.
        if (productTypes.contains(id)) {
            products.push_back({id, storeId, productTypes.at(id)});
        }
    }
    _shared.LoadStore(std::move(products), {std::move(defaultPurchased), std::move(defaultFailed), {}});
}

const Platform::ProductMetadata* PurchasesManager::GetProductMetadata(const std::string& productId) const {
    const ::Platform::Product* product = _shared.GetProduct(productId);
    // Points into the shared manager's product rather than to a copy; null when there is no such
    // product.
    return product ? &product->Metadata : nullptr;
}

void PurchasesManager::PurchaseProduct(const std::string& productId, std::any purchaseData, PurchasedCallback purchased,
                                       PurchaseFailedCallback failed) {
    const PurchaseCallbacks callbacks{std::move(purchased), std::move(failed), std::move(purchaseData)};
    // Captures copies, since the caller's arguments may be gone by the next frame.
    _processes.FireOnNextFrame([this, productId, callbacks] { _shared.Purchase(productId, callbacks); });
}

Engine::Routine PurchasesManager::DeliverPurchases() {
    while (true) {
        // Asked anew each frame, with an unset check meaning yes; a refusal skips just that
        // frame's delivery.
        if (!_canDeliver || _canDeliver()) {
            _shared.DeliverNext();
        }
        co_yield Engine::NextFrame;
    }
}

} // namespace Core
