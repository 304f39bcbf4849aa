#pragma once

#include "brevanto/events/event_data.h"

namespace Brevanto {

/// An advertisement as it is offered; the network and the id are known only once it plays.
struct AdDetails {
    EventPlacement Placement;
    EventAdFormat Format = EventAdFormat::Rewarded;
    bool IsAvailable = true;
    std::string Network;
    std::string AdId;
};

/// The catalogue of events: each operation builds one kind, with its fields in their order.
class EventFactory {
public:
    explicit EventFactory(AppKnowledge& knowledge) : _knowledge(knowledge) {}

    EventData GetSessionStartEvent(Value hard, Value soft, int levelNumber) const;
    /// The end of a level also moves the SDK on to the next.
    EventData GetLevelEvent(const std::string& levelName, int levelNumber, bool levelEnd) const;
    EventData GetCurrencyGetEvent(const EventPlacement& placement, const CurrencyChange& change) const;
    EventData GetCurrencySpendEvent(const EventPlacement& placement, const CurrencyChange& change,
                                    const std::string& item) const;
    EventData GetAdShowEvent(const AdDetails& ad) const;
    EventData GetAdConfirmationWindowEvent(const AdDetails& ad) const;
    EventData GetAdClickEvent(const AdDetails& ad) const;
    EventData GetAdStartEvent(const AdDetails& ad) const;
    EventData GetAdFinishEvent(const AdDetails& ad) const;
    EventData GetPurchaseEvent(const PurchaseDetails& purchase, const EventPlacement& placement) const;
    EventData GetCustomEvent(const std::string& eventName, const std::string& subtype, const Values& trackedData) const;
    EventData GetHeartBeatEvent() const;
    EventData GetQuestEvent(QuestProgress status, int questId, const std::string& questName, QuestType questType) const;
    EventData GetOfferEvent(OfferStatus status, const std::string& offerId, const std::string& sku,
                            const std::string& skuGroup, const EventPlacement& placement) const;
    EventData GetConfigCalverEvent(const std::string& md5) const;
    EventData GetInstallEvent(const AttributionInfo& attribution) const;
    EventData GetFocusEvent(FocusReason reason, DateTime start, DateTime end) const;
    EventData GetUniquePuEvent(const std::string& sku, const std::string& productId, const std::string& skuGroup) const;
    EventData GetTutorialStepEvent(const std::string& stepName, int stepIndex) const;
    EventData GetTutorialFinishEvent() const;
    EventData GetRewardedVideoEvent(const std::string& placement, const std::string& errorId, int errorCode,
                                    const std::string& network) const;

    // Records without a name: the bodies of the start requests, and the query of the configuration's.
    EventData GetStartEvent() const;
    EventData GetLocalStartEvent() const;
    EventData GetConfigEvent(const std::optional<AttributionInfo>& info) const;

private:
    EventData WithDefaults(const std::string& eventName) const;
    EventData AdEvent(EventAdAction action, const AdDetails& ad) const;
    EventData DeviceRecord() const;

    AppKnowledge& _knowledge;
};

} // namespace Brevanto
