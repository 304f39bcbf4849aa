/*
 * Builds the game's analytics events and hands them to their receivers. Events for the game's own
 * analytics pass through `CollectEnvironmentDataAndSend`, which adds the session, level and play
 * time before `_multiSend` gets them; `SendFromPlacement` is a step before it that adds a
 * placement type. Quests, offers, purchases and changes of two currencies also go to the
 * publisher's SDK if there is one, while ad revenue goes straight to the attribution service. The
 * profile and definitions must be loaded before the first event for the game's own analytics, or
 * it throws.
 */
#include "services/analytics/analytics_event_manager.h"

#include "brevanto/brevanto_sdk_root.h"
#include "core/helpers/crypto_helper.h"
#include "definitions/definitions_holder.h"
#include "platform/store/store.h"
#include "profile/game_data.h"
#include "services/analytics/analytics_constants.h"
#include "services/analytics/attribution_analytics_manager.h"
#include "services/analytics/multi_send_analytics_manager.h"
#include "services/analytics/quest_analytics_name.h"
#include "services/context/game_context.h"

#include <openssl/rand.h>

#include <chrono>

namespace AppSystems {
namespace {

namespace Events = AnalyticsConstants;
namespace Currencies = Definitions::Currencies;

// Hashing turns the 129 random bytes into an id of fixed length. The constructor calls this once,
// so the id lasts as long as the manager.
std::string NewSessionId() {
    std::array<unsigned char, 129> bytes{};
    // `RAND_bytes` returns 1 only on success; with anything else the bytes are not random and
    // sessions could share an id.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw Engine::Exception("The system has no random bytes for a session id");
    }
    return Core::CryptoHelper::ComputeSHA256(std::as_bytes(std::span(bytes)));
}

// Works for enums described with Boost.Describe; a value with no described enumerator gives the
// fallback passed as the second argument.
std::string NameOf(auto value) {
    return boost::describe::enum_to_string(value, "");
}

Core::AnalyticsContent CurrencyChange(const std::string& currencyId, double amount, double total,
                                      const std::string& placement) {
    return {{"currency_type", currencyId},
            {"currency_name", currencyId},
            {"placement", placement},
            {"value", amount},
            {"total", total}};
}

/// The publisher hears only of these two currencies.
std::optional<Brevanto::EventCurrencyType> PublisherTypeOf(const std::string& currencyId) {
    if (currencyId == Currencies::Soft) {
        return Brevanto::EventCurrencyType::Soft;
    }
    return currencyId == Currencies::Hard ? std::optional(Brevanto::EventCurrencyType::Hard) : std::nullopt;
}

} // namespace

// With `sendAnalytics` false only the sender inside `_multiSend` is left out: publisher calls and
// ad revenue do not pass through it and still go out. `publisher` may be null, and each use checks
// for that. The context's profile is read at each event, so it need not be loaded yet.
AnalyticsEventManager::AnalyticsEventManager(GameContext& context, Platform::IAttributionService& attribution,
                                             bool sendAnalytics, Brevanto::BrevantoSdkRoot* publisher)
    : _gameContext(context),
      _attribution(attribution),
      _publisher(publisher),
      _multiSend(std::make_unique<MultiSendAnalyticsManager>(
          sendAnalytics ? std::make_unique<AttributionAnalyticsManager>(attribution) : nullptr)),
      _sessionId(NewSessionId()) {}

// Defined here, where `MultiSendAnalyticsManager` is a complete type, as the `unique_ptr` needs to
// destroy it.
AnalyticsEventManager::~AnalyticsEventManager() = default;

void AnalyticsEventManager::Init() {
    _multiSend->InitAll();
}

std::string AnalyticsEventManager::CurrencyToAnalyticsString(double value) {
    return fmt::format("{:.2f}", value);
}

void AnalyticsEventManager::TrackSessionStart(double hard, double soft, float loadTime) {
    // The reports expect no zero before the point: ".85".
    std::string seconds = fmt::format("{:.2f}", loadTime);
    // Drops the zeros in front: "0.85" becomes ".85" and "0.00" becomes ".00", while "10.50"
    // starts with another digit and is kept. The point stops the search, so a number is never
    // erased whole.
    seconds.erase(0, seconds.find_first_not_of('0'));
    CollectEnvironmentDataAndSend(Events::SessionStart, {{"hard_currency", CurrencyToAnalyticsString(hard)},
                                                         {"soft_currency", CurrencyToAnalyticsString(soft)},
                                                         {"load_time", seconds}});
}

void AnalyticsEventManager::TrackCustomEmptyEvent(const std::string& name) {
    CollectEnvironmentDataAndSend(name);
}

void AnalyticsEventManager::SendTest() {
    CollectEnvironmentDataAndSend(Events::Test);
}

void AnalyticsEventManager::TrackTutorialProcess(int index, const std::string& stepName) {
    CollectEnvironmentDataAndSend(Events::Tutorial, {{"step", index}, {"step_name", stepName}});
}

void AnalyticsEventManager::TrackTutorialFinish() {
    CollectEnvironmentDataAndSend(Events::TutorialFinish);
}

void AnalyticsEventManager::TrackSoftTutorialProcess(const std::string& tutorialLine, int index,
                                                     const std::string& stepName) {
    CollectEnvironmentDataAndSend(Events::SoftTutorial,
                                  {{"tutorial_name", tutorialLine}, {"step", index}, {"step_name", stepName}});
}

// Names no level itself: number and name come from the profile at the moment of sending, so
// whether the index has moved on by then decides which level is reported.
void AnalyticsEventManager::TrackLevelFinished() {
    CollectEnvironmentDataAndSend(Events::Level);
}

void AnalyticsEventManager::TrackLevelProgress(int levelSubProgress, const std::string& levelSubName) {
    CollectEnvironmentDataAndSend(Events::LevelStep,
                                  {{"level_sub", levelSubProgress}, {"level_sub_name", levelSubName}});
}

// Status and type come twice, as strings for the game's analytics and as enums for the publisher,
// and the caller must keep the pairs in step. The reported name is derived from the quest's
// trigger, which must not be null.
void AnalyticsEventManager::TrackQuest(int questNumber, const Definitions::IQuestDef& questDef,
                                       const std::string& status, const std::string& questType,
                                       Brevanto::QuestProgress brevantoStatus, Brevanto::QuestType brevantoQuestType) {
    const std::string questName = GetQuestNameForAnalytics(*questDef.Trigger);
    if (_publisher != nullptr) {
        _publisher->TrackQuest(brevantoStatus, questNumber, questName, brevantoQuestType);
    }
    CollectEnvironmentDataAndSend(
        Events::Quest,
        {{"quest_number", questNumber}, {"status", status}, {"quest_type", questType}, {"quest_name", questName}});
}

void AnalyticsEventManager::TrackManagerCardGet(const std::string& characterName, int value, int total,
                                                const std::string& placement) {
    SendFromPlacement(
        Events::CardGet,
        {{"character_name", characterName}, {"value", value}, {"total", total}, {"placement", placement}});
}

void AnalyticsEventManager::TrackCharacterUpgrade(const std::string& characterName, int characterLevel) {
    CollectEnvironmentDataAndSend(Events::CharacterUpgrade,
                                  {{"character_name", characterName}, {"character_level", characterLevel}});
}

// Two separate filters apply: the publisher hears of soft and hard currency, the game's analytics
// of everything but soft currency and museum coins. Hard currency thus goes to both, soft only to
// the publisher, and a museum coin gained to neither.
void AnalyticsEventManager::TrackCurrencyGet(const std::string& currencyId, double amount, double total,
                                             const std::string& placement) {
    if (const auto type = PublisherTypeOf(currencyId); type && _publisher != nullptr) {
        _publisher->TrackCurrencyGet({placement}, {*type, currencyId, amount, total});
    }
    if (currencyId != Currencies::Soft && currencyId != Currencies::MuseumCoin) {
        SendFromPlacement(Events::CurrencyGet, CurrencyChange(currencyId, amount, total, placement));
    }
}

void AnalyticsEventManager::TrackCurrencySpend(const std::string& currencyId, double amount, double total,
                                               const std::string& placement, const std::string& item) {
    if (const auto type = PublisherTypeOf(currencyId); type && _publisher != nullptr) {
        _publisher->TrackCurrencySpend({placement}, {*type, currencyId, amount, total}, item);
    }
    // Museum coins are left out only when gained, so spending them is sent.
    if (currencyId != Currencies::Soft) {
        Core::AnalyticsContent content = CurrencyChange(currencyId, amount, total, placement);
        content["item"] = item;
        SendFromPlacement(Events::CurrencySpend, std::move(content));
    }
}

void AnalyticsEventManager::SetDisableCurrencyEvents(const std::string& currencyId, bool disable) {
    if (disable) {
        _cheatDisabledTrackingCurrencies.insert(currencyId);
    } else {
        _cheatDisabledTrackingCurrencies.erase(currencyId);
    }
}

void AnalyticsEventManager::TrackOfferEvent(Brevanto::OfferStatus status, const std::string& offerId,
                                            const std::string& sku, const std::string& skuGroup,
                                            const std::string& placement, Brevanto::EventPlacementType placementType) {
    if (_publisher != nullptr) {
        _publisher->TrackOffer(status, offerId, sku, skuGroup, {placement, placementType});
    }
    // The status is sent as the name of its enumerator, so renaming one in the enum changes the
    // reports.
    SendFromPlacement(Events::Offer,
                      {{"status", NameOf(status)}, {"offer_id", offerId}, {"sku", sku}, {"sku_group", skuGroup}});
}

// The offer id goes out as the SKU and the store's own id as the product id; `orderId` is sent as
// the transaction number beside the store's transaction id. Only the publisher gets the receipt,
// and the price goes to it as a value but to the analytics as text.
void AnalyticsEventManager::TrackAfPurchase(const std::string& orderId, int purchaseCount,
                                            const Platform::Product& product, const std::string& offerId,
                                            const Definitions::OfferDef& offer) {
    if (_publisher != nullptr) {
        _publisher->TrackPurchase({.CurrencyIso = product.Metadata.IsoCurrencyCode,
                                   .Revenue = product.Metadata.LocalizedPrice,
                                   .Sku = offerId,
                                   .ProductId = product.Definition.StoreSpecificId,
                                   .TransactionId = product.TransactionId,
                                   .Receipt = product.Receipt,
                                   .SkuGroup = offer.SkuGroup},
                                  {offer.PlacementId});
    }
    CollectEnvironmentDataAndSend(Events::Purchase, {{"af_currency", product.Metadata.IsoCurrencyCode},
                                                     {"af_revenue", fmt::to_string(product.Metadata.LocalizedPrice)},
                                                     {"product_id", product.Definition.StoreSpecificId},
                                                     {"sku", offerId},
                                                     {"sku_group", offer.SkuGroup},
                                                     {"transaction_id", product.TransactionId},
                                                     {"transaction_number", orderId},
                                                     {"purchase_count", purchaseCount}});
}

void AnalyticsEventManager::TrackUniquePurchasingUser(const std::string& productId, const std::string& productGroup) {
    CollectEnvironmentDataAndSend(Events::UniquePurchasingUser, {{"sku", productId}, {"sku_group", productGroup}});
}

void AnalyticsEventManager::TrackRewardedAdButtonShowed(const std::string& placement,
                                                        Brevanto::EventPlacementType /*placementType*/) {
    SendFromPlacement(Events::RewardedShow, {{"placement", placement}});
}

void AnalyticsEventManager::TrackRewardedAdClick(const std::string& placement) {
    SendFromPlacement(Events::RewardedClick, {{"placement", placement}});
}

void AnalyticsEventManager::TrackRewardedAdStart(const std::string& placement, const std::string& /*networkId*/,
                                                 const std::string& /*adId*/) {
    SendFromPlacement(Events::RewardedStart, {{"placement", placement}});
}

// `count` must be the total including this ad, since milestones match it exactly. An empty
// placement throws before anything is sent, so neither the finish event nor a milestone goes out.
void AnalyticsEventManager::TrackRewardedAdSuccess(int count, const std::string& placement,
                                                   const std::string& /*networkId*/, const std::string& /*adId*/) {
    if (placement.empty()) {
        throw Engine::ArgumentException("Placement MUST be not empty");
    }
    SendFromPlacement(Events::RewardedFinish, {{"placement", placement}});
    TrackRewardedAdMilestone(count);
}

// With 20 ads after 5 hours of play, `rv_20d0` and then `Rewarded_20` go out; after 30 hours only
// `Rewarded_20`; with 21 ads, nothing.
void AnalyticsEventManager::TrackRewardedAdMilestone(int count) {
    const auto* milestone = std::ranges::find(Events::RewardedMilestones, count, &Events::RewardedMilestone::Count);
    if (milestone == std::end(Events::RewardedMilestones)) {
        return;
    }
    // The first day is 24 hours of time in the game, not of the calendar, and is over at exactly
    // 86,400,000 ms. Coming from `TrackRewardedAdSuccess` the profile is known to exist, as the
    // finish event would have thrown without it.
    if (std::chrono::milliseconds(_gameContext.Data->Common.Time.TotalTimeInGameMs) < std::chrono::days(1)) {
        TrackCustomEmptyEvent(milestone->FirstDayEvent);
    }
    TrackCustomEmptyEvent(milestone->Event);
}

void AnalyticsEventManager::TrackRewardedAdSuccessNoAds(const std::string& placement) {
    SendFromPlacement(Events::RewardedGet, {{"placement", placement}});
}

// Skips `SendFromPlacement`, so unlike the start and finish events it has no `placement_type`.
void AnalyticsEventManager::TrackRewardedAdFail(const std::string& placement, AdsFailedAction reason, int errorCode,
                                                const std::string& network) {
    CollectEnvironmentDataAndSend(
        Events::RewardedError,
        {{"placement", placement}, {"error_type", NameOf(reason)}, {"error_code", errorCode}, {"network", network}});
}

void AnalyticsEventManager::TrackRewardedAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                                       const std::string& adFormat, double revenue) {
    TrackAdRevenuePaid(networkName, adUnitId, adFormat, revenue);
}

void AnalyticsEventManager::TrackInterstitialAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                                           const std::string& adFormat, double revenue) {
    TrackAdRevenuePaid(networkName, adUnitId, adFormat, revenue);
}

void AnalyticsEventManager::TrackBannerAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                                     const std::string& adFormat, double revenue) {
    TrackAdRevenuePaid(networkName, adUnitId, adFormat, revenue);
}

// Goes to the attribution service directly: it carries no session or level, and does not need the
// profile to be loaded. The currency is fixed, with no conversion, so `revenue` must already be in
// US dollars. Rewarded, interstitial and banner revenue all end here, told apart only by unit and
// format.
void AnalyticsEventManager::TrackAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                               const std::string& adFormat, double revenue) {
    _attribution.LogAdRevenue({
        .MonetizationNetwork = networkName,
        .MediationNetwork = _attribution.MediationNetwork(),
        .Revenue = revenue,
        .Currency = "USD",
        .Parameters = {{"ad_source", networkName}, {"ad_unit_name", adUnitId}, {"ad_format", adFormat}},
    });
}

// Sets the type after the caller's content, so it replaces any `placement_type` already there.
void AnalyticsEventManager::SendFromPlacement(const std::string& name, Core::AnalyticsContent content) {
    content["placement_type"] = "main";
    CollectEnvironmentDataAndSend(name, std::move(content));
}

void AnalyticsEventManager::CollectEnvironmentDataAndSend(const std::string& name, Core::AnalyticsContent content) {
    if (!_gameContext.Data || !_gameContext.Defs) {
        throw Engine::InvalidOperationException("The event {} came before the profile was loaded", name);
    }
    const Game::FeaturesData::GameData& profile = *_gameContext.Data;
    const int levelIndex = profile.Main.GlobalLevel.GlobalLevelIndex;
    // These are set last and replace entries of the same name in the event's content.
    content["session_id"] = _sessionId;
    content["level_number"] = levelIndex;
    // The number sent is the index itself, so the first level goes out as 0 along with the first
    // name in the order. An index past the end makes `at` throw, and the event is not sent.
    content["level_name"] = _gameContext.Defs->MainGame.GlobalLevels.GlobalLevelsOrder.at(levelIndex);
    content["fame_level"] = profile.Main.CurrentLevel->ReputationLevel.ReputationLevel;
    // Whole seconds, rounded down: 61,999 ms gives 61.
    content["time"] = static_cast<int>(profile.Common.Time.TotalTimeInGameMs / 1000);
    _multiSend->Send(name, std::move(content));
}

} // namespace AppSystems
