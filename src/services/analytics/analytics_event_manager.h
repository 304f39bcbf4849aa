#pragma once

#include "brevanto/event_enums.h"
#include "core/analytics/analytics_event.h"
#include "core/managers/base_manager.h"
#include "services/ads/ads_failed_action.h"

#include <memory>
#include <set>
#include <string>

namespace Brevanto {
class BrevantoSdkRoot;
}

namespace Definitions {
struct IQuestDef;
struct OfferDef;
} // namespace Definitions
namespace Platform {
class IAttributionService;
struct Product;
} // namespace Platform

namespace AppSystems {

class MultiSendAnalyticsManager;
struct GameContext;

/// The catalogue of the game's analytics events, one method each. Every event also carries the session, the level,
/// the reputation and the time played, so none can be sent before the profile is loaded.
class AnalyticsEventManager final : public Core::BaseManager {
public:
    /// With `sendAnalytics` off, events only reach the log. The publisher, if there is one, gets its reports anyway.
    AnalyticsEventManager(GameContext& context, Platform::IAttributionService& attribution, bool sendAnalytics,
                          Brevanto::BrevantoSdkRoot* publisher = nullptr);
    ~AnalyticsEventManager() override;

    /// Two decimals: "1234.50".
    static std::string CurrencyToAnalyticsString(double value);

    void TrackSessionStart(double hard, double soft, float loadTime);
    void TrackCustomEmptyEvent(const std::string& name);
    void SendTest();

    void TrackTutorialProcess(int index, const std::string& stepName);
    void TrackTutorialFinish();
    void TrackSoftTutorialProcess(const std::string& tutorialLine, int index, const std::string& stepName);

    void TrackLevelFinished();
    void TrackLevelProgress(int levelSubProgress, const std::string& levelSubName);
    void TrackQuest(int questNumber, const Definitions::IQuestDef& questDef, const std::string& status,
                    const std::string& questType, Brevanto::QuestProgress brevantoStatus,
                    Brevanto::QuestType brevantoQuestType);
    void TrackManagerCardGet(const std::string& characterName, int value, int total, const std::string& placement);
    void TrackCharacterUpgrade(const std::string& characterName, int characterLevel);

    void TrackCurrencyGet(const std::string& currencyId, double amount, double total, const std::string& placement);
    void TrackCurrencySpend(const std::string& currencyId, double amount, double total, const std::string& placement,
                            const std::string& item);
    /// Marks a currency whose amounts have been cheated with.
    void SetDisableCurrencyEvents(const std::string& currencyId, bool disable);

    void TrackOfferEvent(Brevanto::OfferStatus status, const std::string& offerId, const std::string& sku,
                         const std::string& skuGroup, const std::string& placement,
                         Brevanto::EventPlacementType placementType);
    /// `purchaseCount` includes this purchase.
    void TrackAfPurchase(const std::string& orderId, int purchaseCount, const Platform::Product& product,
                         const std::string& offerId, const Definitions::OfferDef& offer);
    void TrackUniquePurchasingUser(const std::string& productId, const std::string& productGroup);

    void TrackRewardedAdButtonShowed(const std::string& placement, Brevanto::EventPlacementType placementType);
    void TrackRewardedAdClick(const std::string& placement);
    void TrackRewardedAdStart(const std::string& placement, const std::string& networkId, const std::string& adId);
    /// `count` is the number of ads watched so far. Throws for an empty placement.
    void TrackRewardedAdSuccess(int count, const std::string& placement, const std::string& networkId,
                                const std::string& adId);
    void TrackRewardedAdSuccessNoAds(const std::string& placement);
    void TrackRewardedAdFail(const std::string& placement, AdsFailedAction reason, int errorCode,
                             const std::string& network);

    /// Revenue is in US dollars. It is not an event, and is reported also with `sendAnalytics` off.
    void TrackRewardedAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                    const std::string& adFormat, double revenue);
    void TrackInterstitialAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                        const std::string& adFormat, double revenue);
    void TrackBannerAdRevenuePaid(const std::string& networkName, const std::string& adUnitId,
                                  const std::string& adFormat, double revenue);

private:
    void Init() override;
    void Uninit() override {}

    /// Sends nothing for a count that is no milestone.
    void TrackRewardedAdMilestone(int count);
    void TrackAdRevenuePaid(const std::string& networkName, const std::string& adUnitId, const std::string& adFormat,
                            double revenue);
    void SendFromPlacement(const std::string& name, Core::AnalyticsContent content);
    void CollectEnvironmentDataAndSend(const std::string& name, Core::AnalyticsContent content = {});

    GameContext& _gameContext;
    Platform::IAttributionService& _attribution;
    Brevanto::BrevantoSdkRoot* _publisher;
    std::unique_ptr<MultiSendAnalyticsManager> _multiSend;
    std::string _sessionId;
    std::set<std::string> _cheatDisabledTrackingCurrencies;
};

} // namespace AppSystems
