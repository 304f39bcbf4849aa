#include "brevanto/events/event_data.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/support/digests.h"
#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"
#include "engine/system/device.h"
#include "engine/system/web_request.h"

#include <charconv>

namespace Brevanto {
namespace {

using Engine::DataNode;

/// `names` are in the order of the enumeration.
template <typename Enum>
const char* WireName(Enum value, std::initializer_list<const char*> names, const char* parameter) {
    if (static_cast<std::size_t>(value) >= names.size()) {
        throw std::out_of_range(parameter);
    }
    return names.begin()[static_cast<std::size_t>(value)];
}

Text StoreOrderId(const std::string& receipt) {
    try {
        const DataNode payload = DataNode::Parse(DataNode::Parse(receipt, "receipt")["Payload"].AsString(), "payload");
        if (!payload.Find("this")) {
            return DataNode::Parse(payload["json"].AsString(), "order")["orderId"].AsString();
        }
    } catch (const Engine::ContentException& error) {
        Logger::LogError("Can't parse {}", error.what());
    }
    return std::nullopt;
}

} // namespace

EventData::EventData(const AppKnowledge& knowledge, const std::string& eventName) : EventData(knowledge) {
    Add("event_name", eventName).Add("event_uuid", NewGuid());
}

EventData& EventData::Add(std::string key, Value value) {
    if (Contains(key)) {
        throw Engine::ArgumentException("The event has the key \"{}\" already", key);
    }
    _values.emplace_back(std::move(key), std::move(value));
    return *this;
}

EventData& EventData::Set(const std::string& key, Value value) {
    const auto entry = std::ranges::find(_values, key, &Values::value_type::first);
    if (entry == _values.end()) {
        return Add(key, std::move(value));
    }
    entry->second = std::move(value);
    return *this;
}

Value EventData::Get(std::string_view key) const {
    const auto entry = std::ranges::find(_values, key, &Values::value_type::first);
    return entry != _values.end() ? entry->second : Value();
}

bool EventData::Contains(std::string_view key) const {
    return std::ranges::find(_values, key, &Values::value_type::first) != _values.end();
}

const AppKnowledge& EventData::Knowledge() const {
    if (_knowledge == nullptr) {
        throw Engine::InvalidOperationException("A restored event cannot be built on");
    }
    return *_knowledge;
}

EventData& EventData::DefaultParams() {
    return GeneratedAt().BrevantoId().SessionId().AttributionId().BundleId().LevelNumber().Platform();
}

EventData& EventData::GeneratedAt() {
    return Add("generated_at", ToRoundTripText(UtcNow()));
}

EventData& EventData::BrevantoId() {
    const Value id = Knowledge().BrevantoId();
    return id.IsEmpty() ? *this : Add("brev_id", id);
}

EventData& EventData::SessionId() {
    return Add("session_id", Knowledge().SessionId);
}

EventData& EventData::AttributionId() {
    return Add("appsflyer_id", Knowledge().AttributionDeviceId());
}

EventData& EventData::BundleId() {
    return Add("bundle_id", Knowledge().Application.BundleId);
}

EventData& EventData::LevelNumber() {
    return Add("level_number", Knowledge().LevelNumber());
}

EventData& EventData::Platform() {
    return Add("platform", "android");
}

EventData& EventData::UniqueDeviceId() {
    return Add("scenic_id", Knowledge().DeviceId());
}

EventData& EventData::DeviceName() {
    return Add("device_name", Engine::Device::Model());
}

EventData& EventData::Store() {
    return Add("store", Knowledge().Store);
}

EventData& EventData::BundleVersion() {
    return Add("bundle_version", Knowledge().Application.Version);
}

// A desktop has no advertising id, and no installer that it could name.
EventData& EventData::Idfa() {
    return Add("idfa", "");
}

EventData& EventData::InstallerName() {
    return Add("scenic_install_name", "");
}

EventData& EventData::Idfv() {
    return Add("idfv", Knowledge().DeviceId());
}

EventData& EventData::AppId() {
    return Add("app_id", Knowledge().AppId());
}

EventData& EventData::DeviceLanguage() {
    return Add("device_language", Engine::Device::SystemLanguage());
}

EventData& EventData::TimeZone() {
    return Add("tz", "UTC " + LocalOffsetText());
}

EventData& EventData::ConfigLoadType() {
    const auto type = std::min(Knowledge().ConfigLoadType, ConfigLoadType::None);
    return Add("config_type", WireName(type, {"downloaded", "default", "saved", "reuse_downloaded", "none"}, "type"));
}

EventData& EventData::CurreciesAmount(Value hard, Value soft) {
    return Add("hard_currency", std::move(hard)).Add("soft_currency", std::move(soft));
}

EventData& EventData::AdAction(EventAdAction adAction) {
    return Add("status", WireName(adAction, {"show", "click", "start", "finish", "click"}, "adAction"));
}

EventData& EventData::Placement(const EventPlacement& placement) {
    Add("placement_name", placement.Name);
    return Add("placement_type", WireName(placement.Type, {"Main", "LTE"}, "placementType"));
}

EventData& EventData::AdFormat(EventAdFormat adFormat) {
    return Add("ad_format", WireName(adFormat, {"banner", "inter", "reward"}, "adFormat"));
}

EventData& EventData::AdsAvailable(bool isAvailable) {
    return Add("not_available", !isAvailable);
}

EventData& EventData::AdData(const std::string& network, const std::string& adId) {
    return Add("network", network).Add("ad_id", adId);
}

EventData& EventData::PurchaseData(const PurchaseDetails& purchase, const std::string& orderIdKey) {
    Add("currency", purchase.CurrencyIso).Add("revenue", purchase.Revenue).Add("sku", purchase.Sku);
    Add("product_id", purchase.ProductId).Add("transaction_id", purchase.TransactionId);
    if (!purchase.SkuGroup.empty()) {
        Add("sku_group", purchase.SkuGroup);
    }
    return Knowledge().Store == Constants::GooglePlay ? Add(orderIdKey, StoreOrderId(purchase.Receipt)) : *this;
}

EventData& EventData::UniquePuData(const std::string& sku, const std::string& productId, const std::string& skuGroup) {
    return Add("sku", sku).Add("product_id", productId).Add("sku_group", skuGroup);
}

EventData& EventData::QuestData(const std::string& status, int questId, const std::string& questName,
                                const std::string& questType) {
    return Add("quest_number", questId).Add("status", status).Add("quest_name", questName).Add("quest_type", questType);
}

EventData& EventData::TutorialData(const std::string& stepName, int stepIndex) {
    return Add("step_name", stepName).Add("step", stepIndex);
}

EventData& EventData::CurrencyChangeAmount(const CurrencyChange& change) {
    Add("currency_type", WireName(change.Type, {"hard", "soft"}, "currencyType")).Add("currency_name", change.Name);
    return Add("currency_value", change.Change.Text()).Add("currency_total", change.Total.Text());
}

EventData& EventData::ItemPurchasedByCurrency(const std::string& item) {
    return Add("item", item);
}

EventData& EventData::LevelName(const std::string& levelName) {
    return Add("level_name", levelName);
}

EventData& EventData::LevelEnd(bool levelEnd) {
    return Add("level_end", levelEnd);
}

EventData& EventData::Offer(OfferStatus status, const std::string& offerId, const std::string& sku,
                            const std::string& skuGroup) {
    Add("offer_id", offerId).Add("status", LowerCaseName(status));
    return Add("sku", sku.empty() ? offerId : sku).Add("sku_group", skuGroup);
}

EventData& EventData::RewardedVideoError(const std::string& placement, const std::string& errorId, int errorCode,
                                         const std::string& network) {
    return Add("placement", placement).Add("errorId", errorId).Add("errorCode", errorCode).Add("network", network);
}

EventData& EventData::ConfigCalver(const Text& calver) {
    return Add("calver", calver);
}

EventData& EventData::MD5(const std::string& md5) {
    return Add("default_blocks_hash", md5);
}

EventData& EventData::AttributionData(const AttributionInfo& attribution) {
    return Add("af_ad", attribution.AfAd).Add("af_ad_id", attribution.AfAdId).Add("campaign", attribution.Campaign);
}

EventData& EventData::Focus(FocusReason reason, DateTime start, DateTime end) {
    Add("reason", boost::describe::enum_to_string(reason, ""));
    Add("start_focus", ToRoundTripText(start)).Add("end_focus", ToRoundTripText(end));
    return Add("fg_time", std::abs(SecondsBetween(start, end)));
}

EventData& EventData::CollectAttemptNumber() {
    const std::string last = Get("attempt_number").Text();
    int number = -1;
    std::from_chars(last.data(), last.data() + last.size(), number);
    return Set("attempt_number", std::int64_t{number} + 1);
}

EventData& EventData::SetSessionIdIfNull(const Text& current) {
    return SetIfEmpty("session_id", current);
}

EventData& EventData::SetBrevantoIdIfNull(const Text& current) {
    return SetIfEmpty("brev_id", current);
}

EventData& EventData::SetIfEmpty(const std::string& key, const Text& value) {
    return Get(key).IsEmpty() ? Set(key, value) : *this;
}

EventData& EventData::CollectSentAt() {
    return Set("sent_at", ToRoundTripText(UtcNow()));
}

std::string EventData::ToJson() const {
    std::string json = "{";
    for (const auto& [key, value] : _values) {
        fmt::format_to(std::back_inserter(json), "{}{}:{}", json.size() > 1 ? "," : "", Value(key).Json(),
                       value.Json());
    }
    return json + '}';
}

std::string EventData::ToGetQuery() const {
    std::string query;
    for (const auto& [key, value] : _values) {
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', key, Engine::WebRequest::EscapeUrl(value.Text()));
    }
    return query;
}

std::string ToJson(const EventList& events) {
    std::string json = "[";
    for (const auto& event : events) {
        json += (json.size() > 1 ? "," : "") + event->ToJson();
    }
    return json + ']';
}

} // namespace Brevanto
