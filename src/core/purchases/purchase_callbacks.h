#pragma once

#include <any>
#include <exception>
#include <functional>

#include "platform/store/store.h"

namespace Core {

/// Why a purchase did not go through.
struct IPurchaseFailure {
    virtual ~IPurchaseFailure() = default;
};

/// The store refused the purchase, or the player backed out.
struct ScenicPurchaseFailure : IPurchaseFailure {
    explicit ScenicPurchaseFailure(Platform::PurchaseFailureReason reason) : Reason(reason) {}

    Platform::PurchaseFailureReason Reason;
};

/// The product was bought, but handing it over threw.
struct ExceptionPurchaseFailure : IPurchaseFailure {
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): it is kept, not thrown.
    explicit ExceptionPurchaseFailure(std::exception_ptr exception) : Exception(std::move(exception)) {}

    std::exception_ptr Exception;
};

using PurchasedCallback = std::function<void(const Platform::Product& product, const std::any& payload)>;
using PurchaseFailedCallback = std::function<void(const IPurchaseFailure& failure)>;

/// Who hears how a purchase ends.
struct PurchaseCallbacks {
    Core::PurchasedCallback PurchasedCallback;
    PurchaseFailedCallback FailedCallback;
    std::any CurrentPurchaseData;
};

} // namespace Core
