/*
 * Takes paid products from the store to the application's callbacks and closes each order
 * afterwards. ProcessPurchase queues what the store reports and leaves the order open. DeliverNext
 * then takes one product from the queue, runs its callback and confirms it, or holds the
 * confirmation back while saving fails. A request made through Purchase is kept by product id
 * until its delivery or failure takes it out; products without a request go to the default
 * callbacks.
 */
#include "core/purchases/static_purchases_manager.h"

#include "engine/system/preferences.h"

#include <algorithm>

namespace Core {
namespace {

using Platform::Product;
using Platform::PurchaseFailureReason;

void ReportFailure(const PurchaseCallbacks& callbacks, const IPurchaseFailure& failure) {
    if (callbacks.FailedCallback) {
        callbacks.FailedCallback(failure);
    }
}

} // namespace

void StaticPurchasesManager::LoadStore(std::vector<Platform::ProductDefinition> products, PurchaseCallbacks defaults) {
    _defaults = std::move(defaults);
    // Initializing counts as started too. After a failed start the state is NotLoaded again, so
    // the next call tries once more.
    if (_state != StoreState::NotLoaded) {
        _logger.Information("PurchasesManager: Setting default callbacks");
        return;
    }
    _logger.Information("PurchasesManager: Loading store");
    _logger.Debug("PurchasesManager starts initialization");
    // Set before the call, so that an answer given from within Initialize is not overwritten.
    _state = StoreState::Initializing;
    _store.Initialize(std::move(products), *this);
}

void StaticPurchasesManager::Purchase(const std::string& productId, PurchaseCallbacks callbacks) {
    if (!Loaded()) {
        ReportFailure(callbacks, ScenicPurchaseFailure(PurchaseFailureReason::PurchasingUnavailable));
    } else if (_sessionPurchases.contains(productId)) {
        // One request per product id: the map would ignore a second one, and its callbacks would
        // never be called.
        ReportFailure(callbacks, ScenicPurchaseFailure(PurchaseFailureReason::ExistingPurchasePending));
    } else {
        // Stored before the store is asked, so that even an immediate answer finds its callbacks.
        _sessionPurchases.emplace(productId, std::move(callbacks));
        _store.InitiatePurchase(productId);
    }
}

void StaticPurchasesManager::DeliverNext() {
    // Retries the confirmations that an earlier failed save held back, even when nothing new is
    // queued.
    ConfirmSavedPurchases();
    // With a default callback the front of the queue matches. Without one, products that nobody
    // asked for are passed over: with A and B queued and a request for B alone, B is delivered and
    // A stays.
    const auto next = std::ranges::find_if(_pendingForProcess, [this](const Product& product) {
        return _defaults.PurchasedCallback || _sessionPurchases.contains(product.Definition.Id);
    });
    if (next == _pendingForProcess.end()) {
        return;
    }
    // Moved out and erased before the callback runs, since the callback may lead to changes in the
    // queue.
    const Product product = std::move(*next);
    _pendingForProcess.erase(next);
    // Taking the request out lets the same product be requested again, even from inside its own
    // callback.
    const auto request = _sessionPurchases.extract(product.Definition.Id);
    // The defaults are copied because the callback may cause them to be replaced or cleared while
    // it runs.
    Deliver(product, request ? request.mapped() : PurchaseCallbacks(_defaults));
}

void StaticPurchasesManager::Deliver(const Product& product, const PurchaseCallbacks& callbacks) {
    try {
        callbacks.PurchasedCallback(product, {});
    } catch (...) {
        // Confirmed all the same: part of it may have been granted, and the store would offer it again for ever.
        ConfirmPurchase(product);
        _logger.Error(std::current_exception(), "Delivery of {definitionId} failed", product.Definition.Id);
        // Comes after the confirmation, so an exception from this callback cannot keep the order
        // from being recorded as delivered.
        ReportFailure(callbacks, ExceptionPurchaseFailure(std::current_exception()));
        return;
    }
    ConfirmPurchase(product);
}

void StaticPurchasesManager::ConfirmPurchase(const Product& product) {
    _deliveredUnsaved.push_back(product);
    ConfirmSavedPurchases();
}

void StaticPurchasesManager::ConfirmSavedPurchases() {
    // While the disk is full, the store's open order is the only lasting record of the payment.
    if (!Engine::Preferences::LastSaveFailed()) {
        // The list is emptied before the loop, so a nested call finds nothing to confirm twice.
        for (const Product& product : std::exchange(_deliveredUnsaved, {})) {
            _store.ConfirmPendingPurchase(product);
        }
    }
}

// Queued products and held confirmations stay. The products wait until new callbacks are set.
void StaticPurchasesManager::ForgetHandlers() {
    _sessionPurchases.clear();
    _defaults = {};
}

void StaticPurchasesManager::OnInitialized() {
    _state = StoreState::Loaded;
    _logger.Debug("PurchasesManager is initialized");
}

void StaticPurchasesManager::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    _state = StoreState::NotLoaded;
    _logger.Error("PurchasesManager is not initialized due to {errorStr}", reason);
}

Platform::PurchaseProcessingResult StaticPurchasesManager::ProcessPurchase(const Product& product) {
    _logger.Information("Start {0}: {1}", "StaticPurchasesManager", product.Definition.StoreSpecificId);
    // Both ids must match: the same product bought in two transactions is queued twice, while a
    // repeated report of one transaction is not.
    const bool waiting = std::ranges::any_of(_pendingForProcess, [&](const Product& queued) {
        return queued.Definition.Id == product.Definition.Id && queued.TransactionId == product.TransactionId;
    });
    if (!waiting) {
        _logger.Information("Purchase added to processing {definitionId}", product.Definition.Id);
        _pendingForProcess.push_back(product);
    }
    return Platform::PurchaseProcessingResult::Pending;
}

void StaticPurchasesManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    _logger.Error("Purchase failed {definitionId} with reason {purchaseFailureReason}", product.Definition.Id, reason);
    // A failure that no request waits for is only logged.
    if (const auto request = _sessionPurchases.extract(product.Definition.Id)) {
        ReportFailure(request.mapped(), ScenicPurchaseFailure(reason));
    }
}

} // namespace Core
