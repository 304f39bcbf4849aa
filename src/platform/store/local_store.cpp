/*
 * Plays an app store in the process, with products from a settings file and orders in a saved
 * ledger. Initialize loads both after a delay and tells the listener how it went. A purchase goes
 * from InitiatePurchase to a sheet and on to Sell, which saves the order before it is reported. An
 * order stays unconfirmed until the listener completes it or calls ConfirmPendingPurchase, and
 * unconfirmed orders are reported again at the next successful opening.
 */
#include "platform/store/local_store.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "platform/later.h"
#include "platform/service_sheet.h"

namespace Platform {
namespace {

constexpr float ConnectingSeconds = 0.5f;

} // namespace

void LocalStore::Later(std::function<void()> answer, float delaySeconds) {
    AnswerLater(_lifetime.GetToken(), std::move(answer), delaySeconds);
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) {
    // Set ahead of the delayed opening: until then a purchase no longer throws, but on a new store
    // finds no listing and is refused as unavailable. The listener is not owned and must outlive
    // the answers.
    _listener = &listener;
    Later([this, products = std::move(products)] { Open(products); }, ConnectingSeconds);
}

void LocalStore::Open(const std::vector<ProductDefinition>& products) {
    try {
        _ledger = StoreLedger::Load();
        ReadCatalog(products);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // The catalogue may have failed halfway, and the listings read so far could otherwise
        // still be bought after the failure was reported.
        _listings.clear();
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (_listings.empty()) {
        _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    _listener->OnInitialized();
    // Comes after OnInitialized, so that the listener knows the store is open before it is handed
    // orders left over from an earlier run.
    ReportOrders(false);
}

void LocalStore::ReadCatalog(const std::vector<ProductDefinition>& products) {
    const Engine::DataNode catalog = Engine::Assets::ReadData("settings", "StoreCatalog");
    for (const ProductDefinition& definition : products) {
        // A product that the catalogue lacks is left out without an error. If that goes for all of
        // them, Open reports that no products are available.
        if (const auto entry = catalog["Products"].Find(definition.StoreSpecificId)) {
            // Used both as a number and as text: with the sign "$", 4.5 is shown as "$4.50".
            const double price = (*entry)["Price"].AsDouble();
            const ProductMetadata metadata{.LocalizedTitle = (*entry)["Title"].AsString(),
                                           .LocalizedDescription = (*entry)["Title"].AsString(),
                                           .LocalizedPriceString =
                                               fmt::format("{}{:.2f}", catalog["CurrencySign"].AsString(), price),
                                           .LocalizedPrice = price,
                                           .IsoCurrencyCode = catalog["CurrencyCode"].AsString()};
            // Listings are keyed by the game's own id, while the catalogue and the ledger go by
            // the store's id.
            _listings[definition.Id] = {{definition, metadata}, (*entry)["Icon"].AsString()};
        }
    }
}

const Product* LocalStore::FindProduct(const std::string& id) const {
    const auto listing = _listings.find(id);
    // The pointer leads into the listings and must not be kept past a change to them.
    return listing != _listings.end() ? &listing->second.Product : nullptr;
}

void LocalStore::InitiatePurchase(const std::string& id) {
    if (_listener == nullptr) {
        throw Engine::InvalidOperationException("The store is not initialised");
    }
    const Product* product = FindProduct(id);
    if (product == nullptr) {
        // There is no listing to pass on, so the listener gets a bare product with the id that was
        // asked for.
        Refuse({.Definition = {.Id = id}}, PurchaseFailureReason::ProductUnavailable);
    } else if (_sheetOpen) {
        Refuse(*product, PurchaseFailureReason::ExistingPurchasePending);
    } else if (std::ranges::count(_ledger.Orders, product->Definition.StoreSpecificId,
                                  &StoreLedger::Order::StoreProductId) > 0) {
        // Confirming a consumable removes its order, so it can be bought again. The order of any
        // other type stays, and further purchases end here.
        Refuse(*product, PurchaseFailureReason::DuplicateTransaction);
    } else {
        ShowSheet(_listings.at(id));
    }
}

void LocalStore::ShowSheet(const Listing& listing) {
    // The product is captured by value, so the answer does not depend on the listing still being
    // there when the sheet closes.
    const auto onClosed = [this, product = listing.Product](bool confirmed) {
        _sheetOpen = false;
        if (confirmed) {
            Sell(product);
        } else {
            Refuse(product, PurchaseFailureReason::UserCancelled);
        }
    };
    // The sheet is an object of its own and can outlast the store, so a callback that uses `this`
    // has to go through the store's lifetime.
    const ServiceSheet& sheet = ServiceSheet::Show("StoreSheet", _lifetime.Guard(onClosed));
    // Set only after Show has returned: if it throws, the flag stays false and does not block
    // later purchases.
    _sheetOpen = true;
    sheet.SetText("LabelProduct", listing.Product.Metadata.LocalizedTitle);
    sheet.SetText("LabelPrice", listing.Product.Metadata.LocalizedPriceString);
    sheet.Part("Icon").GetComponent<Engine::Image>().SetSprite(Engine::Assets::Load<Engine::Sprite>(listing.Icon));
}

void LocalStore::Sell(const Product& product) {
    // The sale is made on a copy, which TrySave puts in place only once it is saved. A failed sale
    // thus leaves neither an order nor a raised count behind.
    StoreLedger ledger = _ledger;
    // The count tells apart two sales in the same millisecond: with 4 orders taken before, the id
    // ends in "-5".
    const StoreLedger::Order order{fmt::format("LOCAL.{}-{}", Engine::Time::UtcNowMs(), ++ledger.OrdersTaken),
                                   product.Definition.StoreSpecificId};
    ledger.Orders.push_back(order);
    if (TrySave(std::move(ledger))) {
        Later([this, product, order] { Report(product, order); });
    } else {
        Refuse(product, PurchaseFailureReason::PaymentDeclined);
    }
}

void LocalStore::Refuse(const Product& product, PurchaseFailureReason reason) {
    Later([this, product, reason] { _listener->OnPurchaseFailed(product, reason); });
}

void LocalStore::ReportOrders(bool confirmed) {
    // A copy, since the listener may confirm an order at once.
    for (const StoreLedger::Order& order : std::vector(_ledger.Orders)) {
        for (const auto& [id, listing] : _listings) {
            // False selects the orders still to be completed, true those to restore. An order
            // whose product is not listed is passed over and stays in the ledger.
            if (order.Confirmed == confirmed && listing.Product.Definition.StoreSpecificId == order.StoreProductId) {
                Report(listing.Product, order);
            }
        }
    }
}

// The product is taken by value, so that the order's id and receipt do not end up in the listing.
void LocalStore::Report(Product product, const StoreLedger::Order& order) {
    product.TransactionId = order.OrderId;
    product.Receipt = WriteReceipt(order);
    // With any other result the order stays as it is, and the listener has to call
    // ConfirmPendingPurchase itself later.
    if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    const auto order = std::ranges::find(_ledger.Orders, product.TransactionId, &StoreLedger::Order::OrderId);
    // Reached for an unknown id, and when a consumable is confirmed a second time.
    if (order == _ledger.Orders.end()) {
        return;
    }
    if (product.Definition.Type == ProductType::Consumable) {
        _ledger.Orders.erase(order);
    } else {
        order->Confirmed = true;
    }
    TrySave(_ledger);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onRestored) {
    Later([this, onRestored = std::move(onRestored)] {
        ReportOrders(true);
        // Tells whether the store has products, not whether an order was found: a player who owns
        // nothing still gets true.
        onRestored(!_listings.empty());
    });
}

// Takes a ledger by value, so a caller can pass an altered copy or `_ledger` itself. The member is
// replaced only after the save has gone through.
bool LocalStore::TrySave(StoreLedger ledger) {
    try {
        ledger.Save();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return false;
    }
    _ledger = std::move(ledger);
    return true;
}

} // namespace Platform
