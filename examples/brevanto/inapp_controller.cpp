/*
 * Connects a store to the application's purchase code. The listener turns the store's callbacks
 * into events and lets a routine wait for the answer to a start. The controller subscribes to
 * those events, keeps the store pointer once the store is ready, and passes results on or queues
 * successful purchases while it has no subscribers.
 */
#include "inapp_controller.h"

#include "engine/base/exception.h"
#include "engine/base/log.h"
#include "engine/system/device.h"

#include <array>

namespace Brevanto::Example {

using boost::describe::enum_to_string;
using namespace Engine;
using namespace Platform;

Routine IAPStoreListener::InitializeAsync(std::vector<ProductDefinition> catalog) {
    // Both are reset before the store is called, because it may answer from within Initialize, and
    // so that an earlier attempt's failure is not reported again.
    _answered = false;
    _failure.reset();
    _store.Initialize(std::move(catalog), *this);
    co_yield WaitUntil{[this] { return _answered; }};
    if (_failure) {
        throw Exception("IAP initialization failed : {}", enum_to_string(*_failure, ""));
    }
}

void IAPStoreListener::OnInitialized() {
    // The controller takes its store pointer in this event, so it can buy by the time
    // InitializeAsync resumes.
    OnInitializedEvent.Invoke(_store);
    _answered = true;
}

void IAPStoreListener::OnInitializeFailed(InitializationFailureReason reason) {
    _failure = reason;
    _answered = true;
}

void IAPStoreListener::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    Log::Error(
        fmt::format("IAPStoreListener OnInitializeFailed code: {} \nmessage:{}", enum_to_string(reason, ""), message));
    OnInitializeFailed(reason);
}

PurchaseProcessingResult IAPStoreListener::ProcessPurchase(const Product& product) {
    Log::Info("Start ProcessPurchase: " + product.Definition.StoreSpecificId);
    // Subscribers get the result before the purchase is confirmed. The confirmation is the
    // separate call below, hence the Pending result.
    OnResult.Invoke({.Product = product});
    _store.ConfirmPendingPurchase(product);
    return PurchaseProcessingResult::Pending;
}

void IAPStoreListener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    OnResult.Invoke({false, product, reason});
}

InappController::InappController(IAPStoreListener& iapStoreListener) : _iapStoreListener(iapStoreListener) {
    // Both subscriptions capture this, so they are tied to the controller's own lifetime.
    iapStoreListener.OnInitializedEvent.Subscribe(_lifetime.GetToken(),
                                                  [this](IStore& store) { _storeController = &store; });
    iapStoreListener.OnResult.Subscribe(_lifetime.GetToken(), [this](const auto& result) { SetIAPResult(result); });
}

Routine InappController::Initialize(std::vector<ProductDefinition> catalog) {
    // This lives in the routine's frame, so the token dies when the routine returns, throws or is
    // dropped. GetProductAsync waits for exactly that.
    const Lifetime attempt;
    _starting = attempt.GetToken();
    co_yield _iapStoreListener.InitializeAsync(std::move(catalog));
}

// The id is taken by value because the routine outlives the call. The product pointer must stay
// valid until the routine ends; it is written only on success.
Routine InappController::GetProductAsync(std::string id, Product* product) const {
    if (id.empty()) {
        throw ArgumentException("Id is empty");
    }
    co_yield WaitUntil{[this] { return !_starting.IsAlive(); }};
    // A start that failed ends the wait too, but leaves the pointer null.
    if (_storeController == nullptr) {
        throw InvalidOperationException("Store not initialized!");
    }
    const Product* found = _storeController->FindProduct(id);
    if (found == nullptr) {
        throw ArgumentException("Cannot find inapp with Id='{}'", id);
    }
    *product = *found;
}

void InappController::Buy(const std::string& id) const {
    if (_storeController == nullptr) {
        Log::Info("IAPManager is not available");
    } else {
        _storeController->InitiatePurchase(id);
    }
}

// Failures go to whoever is subscribed and are never queued. A success is queued only when there
// is no subscriber.
void InappController::SetIAPResult(const ResultPurchase& resultPurchase) {
    const std::string& id = resultPurchase.Product.Definition.Id;
    OnResultPurchase.Invoke(resultPurchase);
    if (!resultPurchase.IsSuccess) {
        Log::Info(fmt::format("IAP failed : {}", enum_to_string(resultPurchase.PurchaseFailureReason, "")));
    } else if (OnResultPurchase.HasSubscribers()) {
        Log::Info("IAP purchase succeed forward invoke: " + id);
    } else {
        _boughtProducts.push_back(resultPurchase.Product);
        Log::Info("IAP purchase succeed enqueue: " + id);
    }
}

void InappController::ProcessBoughtQueue() {
    // The queue is emptied before the handlers run, so a purchase queued meanwhile does not
    // disturb this loop. Subscribe before calling, as these results bypass the queueing in
    // SetIAPResult.
    const auto products = std::exchange(_boughtProducts, {});
    for (const Product& product : products) {
        OnResultPurchase.Invoke({.Product = product});
    }
    Log::Info(fmt::format("ProcessBoughtQueueProducts count: {}", products.size()));
}

// Only the Apple and Google stores can restore what was bought.
void InappController::RestorePurchases() const {
    const std::string platform = Device::PlatformName();
    constexpr std::array restoring{"Android", "iOS", "Mac OS X", "tvOS"};
    if (std::ranges::find(restoring, platform) == restoring.end()) {
        Log::Warning(platform + " is not a supported platform for the IAP restore button");
    } else if (_storeController != nullptr) {
        _storeController->RestoreTransactions(
            [](bool success) { Log::Info(fmt::format("Transactions restored: {}", success)); });
    }
}

} // namespace Brevanto::Example
