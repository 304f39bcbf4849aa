#pragma once

#include "brevanto/event_enums.h"
#include "brevanto/events/value.h"
#include "brevanto/support/date_time.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace Brevanto {

class AppKnowledge;

using Text = std::optional<std::string>;
using Values = std::vector<std::pair<std::string, Value>>;

/// Where in the game something happened.
struct EventPlacement {
    std::string Name;
    EventPlacementType Type = EventPlacementType::Main;
};

struct CurrencyChange {
    EventCurrencyType Type;
    std::string Name;
    Amount Change;
    Amount Total;
};

struct PurchaseDetails {
    std::string CurrencyIso;
    double Revenue = 0;
    std::string Sku;
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
    std::string SkuGroup;
};

/// Which advertisement brought the player.
struct AttributionInfo {
    Text AfAd;
    Text AfAdId;
    Text Campaign;
};

/// One message to the publisher's services: keys and values in the order in which they are sent. Each builder adds its
/// keys and returns the record. The keys and their spellings are the wire format.
class EventData {
public:
    explicit EventData(const AppKnowledge& knowledge) : _knowledge(&knowledge) {}
    EventData(const AppKnowledge& knowledge, const std::string& eventName);
    /// A record read back from the stash. It takes only the operations of sending.
    explicit EventData(Values values) : _values(std::move(values)) {}

    /// Throws when the key is there already.
    EventData& Add(std::string key, Value value);
    EventData& Set(const std::string& key, Value value);
    /// Null when the key is missing.
    Value Get(std::string_view key) const;
    bool Contains(std::string_view key) const;
    const AppKnowledge& Knowledge() const;

    EventData& DefaultParams();
    EventData& GeneratedAt();
    EventData& BrevantoId();
    EventData& SessionId();
    EventData& AttributionId();
    EventData& BundleId();
    EventData& LevelNumber();
    EventData& Platform();
    EventData& UniqueDeviceId();
    EventData& DeviceName();
    EventData& Store();
    EventData& BundleVersion();
    EventData& Idfa();
    EventData& Idfv();
    EventData& AppId();
    EventData& DeviceLanguage();
    EventData& TimeZone();
    EventData& InstallerName();
    EventData& ConfigLoadType();

    EventData& CurreciesAmount(Value hard, Value soft);
    EventData& AdAction(EventAdAction adAction);
    EventData& Placement(const EventPlacement& placement);
    EventData& AdFormat(EventAdFormat adFormat);
    EventData& AdsAvailable(bool isAvailable);
    EventData& AdData(const std::string& network, const std::string& adId);
    EventData& PurchaseData(const PurchaseDetails& purchase, const std::string& orderIdKey = "store_order_id");
    EventData& UniquePuData(const std::string& sku, const std::string& productId, const std::string& skuGroup);
    EventData& QuestData(const std::string& status, int questId, const std::string& questName,
                         const std::string& questType);
    EventData& TutorialData(const std::string& stepName, int stepIndex);
    EventData& CurrencyChangeAmount(const CurrencyChange& change);
    EventData& ItemPurchasedByCurrency(const std::string& item);
    EventData& LevelName(const std::string& levelName);
    EventData& LevelEnd(bool levelEnd);
    EventData& Offer(OfferStatus status, const std::string& offerId, const std::string& sku,
                     const std::string& skuGroup);
    EventData& RewardedVideoError(const std::string& placement, const std::string& errorId, int errorCode,
                                  const std::string& network);
    EventData& ConfigCalver(const Text& calver);
    EventData& MD5(const std::string& md5);
    EventData& AttributionData(const AttributionInfo& attribution);
    EventData& Focus(FocusReason reason, DateTime start, DateTime end);

    // At every attempt to send it, in this order.
    EventData& CollectAttemptNumber();
    EventData& SetSessionIdIfNull(const Text& current);
    EventData& SetBrevantoIdIfNull(const Text& current);
    EventData& CollectSentAt();

    std::string ToJson() const;
    std::string ToGetQuery() const;

private:
    EventData& SetIfEmpty(const std::string& key, const Text& value);

    const AppKnowledge* _knowledge = nullptr;
    Values _values;
};

/// A queued event is shared between the queue and the batch that is being sent.
using EventList = std::vector<std::shared_ptr<EventData>>;

std::string ToJson(const EventList& events);

/// The enumerator's name in lower case.
template <typename Enum>
std::string LowerCaseName(Enum value) {
    std::string name = boost::describe::enum_to_string(value, "");
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

} // namespace Brevanto
