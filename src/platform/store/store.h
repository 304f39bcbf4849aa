#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct ProductDefinition {
    /// The game's name for the product.
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
};

struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    /// Empty, like the receipt, except in a product that is reported as purchased.
    std::string TransactionId;
    /// A JSON object whose text "Payload" is a JSON object whose text "json" is a JSON object with the "orderId".
    std::string Receipt;
};

enum class PurchaseProcessingResult {
    Complete,
    /// The purchase stays open, and is reported again at every start of the store, until it is confirmed.
    Pending,
};

/// Receives the store's answers: on the main thread, and never inside the call that asked.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The platform's in-app purchasing service. Products are named by the game's ids.
class IStore {
public:
    virtual ~IStore() = default;

    /// The listener must live for as long as the store can answer.
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) = 0;
    /// Null when the store does not sell it, or is not initialised yet.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    /// Reports once more the lasting products that the player owns, then says whether it could.
    virtual void RestoreTransactions(std::function<void(bool success)> onRestored) = 0;
};

} // namespace Platform
