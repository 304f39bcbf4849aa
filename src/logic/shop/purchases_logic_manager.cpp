/*
 * Registers the products with the store, starts purchases and records those that were granted.
 * `Init` builds two tables keyed by `GamePurchaseId`, one for store ids and one for product types,
 * and sets the delivery condition before the store loads. A purchase started here reports to the
 * caller's callbacks, while the default handler treats what it gets as a restored purchase. Both
 * the default handler and outside callers use `RecordPurchase` after a grant, for the count, the
 * analytics and the save.
 */
#include "logic/shop/purchases_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/logging/logger.h"
#include "core/purchases/purchases_manager.h"
#include "definitions/definitions_holder.h"
#include "logic/managers/managers_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "profile/game_data.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "services/saving/save_trigger_manager.h"

#include <nlohmann/json.hpp>

namespace Game::FeaturesLogic {
namespace {

using Engine::OrderedMap;
using Platform::ProductType;

Core::Logger Log() {
    return Core::Logger::For<PurchasesLogicManager>();
}

template <class Value>
void AddProduct(OrderedMap<std::string, Value>& products, const std::string& productId, Value value) {
    // `try_emplace` keeps the first entry and returns false for a second, so a duplicate stops the
    // start-up instead of silently replacing a product.
    if (!products.try_emplace(productId, std::move(value)).second) {
        throw Engine::ArgumentException("The product {} is listed twice", productId);
    }
}

/// Empty unless `json` is an object and that member of it a text.
std::string TextMember(const std::string& json, const char* name) {
    // With exceptions switched off, malformed text gives a discarded value. `find` returns `end()`
    // for that and for anything else that is not an object, so bad input needs no check of its
    // own.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

} // namespace

void PurchasesLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _analytics, _saves, _purchases, _offers);
    const auto& products = _context->Defs->Purchases.Purchases;
    OrderedMap<std::string, std::string> storeIds;
    for (const auto& [key, product] : products) {
        // Each product needs a Google Play id, even one that no offer uses; `at` throws without
        // it.
        AddProduct(storeIds, product.GamePurchaseId, product.StoreIds.at(Definitions::StorePlatformsType::GooglePlay));
    }
    OrderedMap<std::string, ProductType> types;
    for (const auto& [id, offer] : _context->Defs->Offers.Offers) {
        // Only offers paid with real money give a product its type.
        if (offer.PriceType == Definitions::OfferPriceType::InAppPurchase) {
            // `offer.ProductId` is the key in the purchase table, not the `GamePurchaseId` that
            // the store tables use, hence the lookup. Two in-app offers for the same product make
            // this throw.
            AddProduct(types, products.at(offer.ProductId).GamePurchaseId,
                       offer.Consumable ? ProductType::Consumable : ProductType::NonConsumable);
        }
    }
    // Set before `LoadStore`, so that the condition already holds for purchases the store delivers
    // while loading.
    _purchases->SetDeliveryCondition([this] { return CanGrantPurchases(); });
    // The handler captures `this`, so this manager has to live as long as the store may call it.
    _purchases->LoadStore(
        storeIds, types, [this](const Platform::Product& product, const std::any&) { DefaultPurchaseHandler(product); },
        DefaultPurchaseFailureHandler);
}

bool PurchasesLogicManager::IsInitialized() const {
    return _purchases->Loaded();
}

bool PurchasesLogicManager::CanGrantPurchases() const {
    // A level is installed within one step, so one of its managers being bound says that all of it is up.
    return _offers->OffersCreated() && Core::DependencyScope::Game().TryResolve<ManagersLogicManager>() != nullptr;
}

void PurchasesLogicManager::Purchase(const std::string& productId, Core::PurchasedCallback successCallback,
                                     Core::PurchaseFailedCallback failCallback) {
    _purchases->PurchaseProduct(productId, {}, std::move(successCallback), std::move(failCallback));
}

void PurchasesLogicManager::RecordPurchase(const Platform::Product& product) {
    // Raised first, so the count includes this purchase and is 1 for the very first.
    const int count = ++_context->Data->Common.Offers.PurchasesAmount;
    // A product can belong to several offers; the first stands for it in the analytics. The list
    // must not be empty, as `at` would throw after the count was raised.
    const OfferLogic& offer = *_offers->GetOffersOfProduct(product.Definition.Id).at(0);
    _analytics->TrackAfPurchase(ReadOrderId(product.Receipt), count, product, offer.Id(), offer.Def());
    // Reported once per profile, as the count only grows here.
    if (count == 1) {
        _analytics->TrackUniquePurchasingUser(offer.Id(), offer.Def().SkuGroup);
    }
    _saves->SaveData();
}

std::string PurchasesLogicManager::ReadOrderId(const std::string& receipt) {
    // The receipt is nested JSON: its `Payload` is a text that is JSON again, and so is the `json`
    // text inside that, which finally holds `orderId`. If a layer is missing, the empty text it
    // yields fails to parse in the next, so the result is empty too.
    return TextMember(TextMember(TextMember(receipt, "Payload"), "json"), "orderId");
}

void PurchasesLogicManager::DefaultPurchaseHandler(const Platform::Product& product) {
    Log().Warning("Default purchase handler triggered for {productId}", product.Definition.Id);
    Log().Warning("Handling as purchase restore");
    // Recorded only if the rewards were processed; otherwise this handler neither counts nor
    // reports the purchase.
    if (_offers->ProcessRestoredPurchaseRewards(product.Definition.Id)) {
        RecordPurchase(product);
    }
}

// Only logs the kind of failure. It is static because it needs no state, so it can be passed to
// the store as a plain function.
void PurchasesLogicManager::DefaultPurchaseFailureHandler(const Core::IPurchaseFailure& failure) {
    Log().Error("Default purchase failure handler triggered with failure type: {0}",
                Engine::ShortName(typeid(failure)));
}

} // namespace Game::FeaturesLogic
