#include "brevanto/brevanto_sdk_root.h"
#include "brevanto/network/network_manager.h"
#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"

namespace Brevanto {
namespace {

/// What the SDK itself reads of a configuration.
struct ConfigStub {
    Text Calver;
    Text Blocks;
};

std::optional<ConfigStub> ReadConfigStub(const std::string& config) {
    try {
        const auto root = Engine::DataNode::Parse(config, "the configuration");
        const auto calver = root.Find("calver");
        const auto blocks = root.Find("blocks");
        return ConfigStub{calver && !calver->IsNull() ? Text(Value(*calver).Text()) : std::nullopt,
                          blocks && !blocks->IsNull() ? Text(Value(*blocks).Json()) : std::nullopt};
    } catch (const Engine::ContentException&) {
        return std::nullopt;
    }
}

} // namespace

void BrevantoSdkRoot::TrackLaunch(Value hardCurrencyAmount, Value softCurrencyAmount, int levelNumber) {
    Send(_eventFactory.GetSessionStartEvent(std::move(hardCurrencyAmount), std::move(softCurrencyAmount), levelNumber));
}

void BrevantoSdkRoot::TrackLevel(const std::string& levelName, int levelNumber, bool levelEnd) {
    Send(_eventFactory.GetLevelEvent(levelName, levelNumber, levelEnd));
}

void BrevantoSdkRoot::TrackCurrencyGet(const EventPlacement& placement, const CurrencyChange& change) {
    Send(_eventFactory.GetCurrencyGetEvent(placement, change));
}

void BrevantoSdkRoot::TrackCurrencySpend(const EventPlacement& placement, const CurrencyChange& change,
                                         const std::string& item) {
    Send(_eventFactory.GetCurrencySpendEvent(placement, change, item));
}

void BrevantoSdkRoot::TrackAdShow(const AdDetails& ad) {
    Send(_eventFactory.GetAdShowEvent(ad));
}

void BrevantoSdkRoot::TrackAdConfirmationWindow(const AdDetails& ad) {
    Logger::LogWarning("TrackAdConfirmationWindow is deprecated. Use TrackAdClick instead.");
    Send(_eventFactory.GetAdConfirmationWindowEvent(ad));
}

void BrevantoSdkRoot::TrackAdClick(const AdDetails& ad) {
    Send(_eventFactory.GetAdClickEvent(ad));
}

void BrevantoSdkRoot::TrackAdStart(const AdDetails& ad) {
    Send(_eventFactory.GetAdStartEvent(ad));
}

void BrevantoSdkRoot::TrackAdFinish(const AdDetails& ad) {
    Send(_eventFactory.GetAdFinishEvent(ad));
}

void BrevantoSdkRoot::TrackPurchase(const PurchaseDetails& purchase, const EventPlacement& placement) {
    _networkManager->EventManager().SendEventForced(_eventFactory.GetPurchaseEvent(purchase, placement));
    TrackUniquePurchase(purchase);
}

void BrevantoSdkRoot::TrackUniquePurchase(const PurchaseDetails& purchase) {
    if (_appKnowledge.NeedToTrackUniquePurchase()) {
        TrackCustomEvent("unique_pu",
                         {{"sku", purchase.Sku}, {"productID", purchase.ProductId}, {"sku_group", purchase.SkuGroup}},
                         "");
        _networkManager->EventManager().SaveQueueInFile();
        _appKnowledge.NotifyUniquePuTracked();
    }
}

void BrevantoSdkRoot::TrackCustomEvent(const std::string& eventName, const Values& trackedData,
                                       const std::string& subtype) {
    Send(_eventFactory.GetCustomEvent(eventName, subtype, trackedData));
}

void BrevantoSdkRoot::TrackQuest(QuestProgress status, int questId, const std::string& questName, QuestType questType) {
    try {
        Send(_eventFactory.GetQuestEvent(status, questId, questName, questType));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void BrevantoSdkRoot::TrackOffer(OfferStatus status, const std::string& offerId, const std::string& sku,
                                 const std::string& skuGroup, const EventPlacement& placement) {
    Send(_eventFactory.GetOfferEvent(status, offerId, sku, skuGroup, placement));
}

void BrevantoSdkRoot::TrackHeartBeat() {
    _networkManager->EventManager().SendEventForced(_eventFactory.GetHeartBeatEvent());
}

void BrevantoSdkRoot::TrackConfigEvent() {
    const auto loaded = ReadConfigStub(Config());
    if (!loaded) {
        return;
    }
    _appKnowledge.ConfigCalver = loaded->Calver;
    const ConfigStub builtIn = ReadConfigStub(_configLoader.Fallbacks().DefaultConfig).value_or(ConfigStub());
    Send(_eventFactory.GetConfigCalverEvent(
        ConfigHashConverter::ConvertConfigToMD5(builtIn.Blocks.value_or("")).value_or("")));
}

void BrevantoSdkRoot::TrackFocusEvent(FocusReason reason, DateTime start, DateTime end) {
    Logger::LogVerbose("Tracking Focus Event: {} {} {}", boost::describe::enum_to_string(reason, ""),
                       ToRoundTripText(start), ToRoundTripText(end));
    Send(_eventFactory.GetFocusEvent(reason, start, end));
}

void BrevantoSdkRoot::Send(EventData event) {
    _networkManager->EventManager().SendEvent(std::move(event));
}

} // namespace Brevanto
