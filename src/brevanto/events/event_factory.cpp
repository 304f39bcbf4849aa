/*
 * Builds each event as a chain of `EventData` builders, and the order of the calls is the order of
 * the keys. Most named events begin in `WithDefaults`, the advertisement events go through
 * `AdEvent`, and the records without a name start from a bare `EventData`. The session start and
 * level events also write the level into the shared `AppKnowledge`, so building one changes the
 * state that later events are built from, even if it is never sent.
 */
#include "brevanto/events/event_factory.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/support/logger.h"

namespace Brevanto {

EventData EventFactory::GetSessionStartEvent(Value hard, Value soft, int levelNumber) const {
    // Stored before the record is built, because `DefaultParams` takes no level and has only the
    // shared knowledge to read it from. The method is const, yet it can do this through the
    // reference member.
    _knowledge.SetLevelNumber(levelNumber);
    return WithDefaults("launch").CurreciesAmount(std::move(hard), std::move(soft)).Store();
}

EventData EventFactory::GetLevelEvent(const std::string& levelName, int levelNumber, bool levelEnd) const {
    _knowledge.SetLevel(levelNumber, levelName);
    EventData event = WithDefaults("level").LevelName(levelName).LevelEnd(levelEnd);
    // The step to the next level comes after the record is built, so the end of level 7 is
    // reported with 7 and later events start from 8. The old name stays in place until another
    // level event replaces it.
    if (levelEnd) {
        _knowledge.SetLevel(levelNumber + 1, levelName);
    }
    return event;
}

EventData EventFactory::GetCurrencyGetEvent(const EventPlacement& placement, const CurrencyChange& change) const {
    return WithDefaults("currency_get").Placement(placement).CurrencyChangeAmount(change);
}

EventData EventFactory::GetCurrencySpendEvent(const EventPlacement& placement, const CurrencyChange& change,
                                              const std::string& item) const {
    return WithDefaults("currency_spend")
        .Placement(placement)
        .CurrencyChangeAmount(change)
        .ItemPurchasedByCurrency(item);
}

EventData EventFactory::GetAdShowEvent(const AdDetails& ad) const {
    return AdEvent(EventAdAction::Show, ad).AdsAvailable(ad.IsAvailable);
}

EventData EventFactory::GetAdConfirmationWindowEvent(const AdDetails& ad) const {
    return AdEvent(EventAdAction::ConfirmationWindow, ad).AdsAvailable(ad.IsAvailable);
}

EventData EventFactory::GetAdClickEvent(const AdDetails& ad) const {
    return AdEvent(EventAdAction::Click, ad).AdsAvailable(ad.IsAvailable);
}

EventData EventFactory::GetAdStartEvent(const AdDetails& ad) const {
    // The network and the id go in before the availability, so this cannot be written as the show
    // event with `AdData` appended without changing the order of the keys.
    return AdEvent(EventAdAction::Start, ad).AdData(ad.Network, ad.AdId).AdsAvailable(ad.IsAvailable);
}

EventData EventFactory::GetAdFinishEvent(const AdDetails& ad) const {
    return AdEvent(EventAdAction::Finish, ad).AdData(ad.Network, ad.AdId);
}

EventData EventFactory::GetPurchaseEvent(const PurchaseDetails& purchase, const EventPlacement& placement) const {
    return WithDefaults("purchase").PurchaseData(purchase).Placement(placement);
}

EventData EventFactory::GetCustomEvent(const std::string& eventName, const std::string& subtype,
                                       const Values& trackedData) const {
    // The record itself is always named `custom`, and the caller's own name travels as
    // `event_type`. Both type keys come before the default ones.
    EventData event(_knowledge, "custom");
    event.Add("event_type", eventName).Add("event_subtype", subtype).DefaultParams();
    for (const auto& [key, value] : trackedData) {
        // `Add` throws on a key that is already there, so tracked data that repeats a key, or uses
        // one set above such as `event_type`, ends in an exception instead of an event.
        event.Add(key, value);
    }
    return event;
}

EventData EventFactory::GetHeartBeatEvent() const {
    return WithDefaults("heart_beat");
}

EventData EventFactory::GetQuestEvent(QuestProgress status, int questId, const std::string& questName,
                                      QuestType questType) const {
    // The status goes out in lower case, while the type keeps the spelling of its enumerator. A
    // value without a described enumerator becomes an empty text in both.
    return WithDefaults("quest").QuestData(LowerCaseName(status), questId, questName,
                                           boost::describe::enum_to_string(questType, ""));
}

EventData EventFactory::GetOfferEvent(OfferStatus status, const std::string& offerId, const std::string& sku,
                                      const std::string& skuGroup, const EventPlacement& placement) const {
    return WithDefaults("offer").Offer(status, offerId, sku, skuGroup).Placement(placement);
}

EventData EventFactory::GetConfigCalverEvent(const std::string& md5) const {
    // With the default configuration the application's version takes the place of the calver:
    // version 1.4.0 gives `default_1.4.0`.
    const Text calver =
        _knowledge.IsDefaultConfig ? "default_" + _knowledge.Application.Version : _knowledge.ConfigCalver;
    return EventData(_knowledge, "config").ConfigCalver(calver).MD5(md5).DefaultParams().ConfigLoadType();
}

EventData EventFactory::GetInstallEvent(const AttributionInfo& attribution) const {
    return WithDefaults("install").InstallerName().AttributionData(attribution);
}

EventData EventFactory::GetFocusEvent(FocusReason reason, DateTime start, DateTime end) const {
    return WithDefaults("focus").Focus(reason, start, end);
}

EventData EventFactory::GetUniquePuEvent(const std::string& sku, const std::string& productId,
                                         const std::string& skuGroup) const {
    return WithDefaults("unique_pu").UniquePuData(sku, productId, skuGroup);
}

EventData EventFactory::GetTutorialStepEvent(const std::string& stepName, int stepIndex) const {
    return WithDefaults("tutorial").TutorialData(stepName, stepIndex);
}

EventData EventFactory::GetTutorialFinishEvent() const {
    return WithDefaults("tutorial_finish");
}

EventData EventFactory::GetRewardedVideoEvent(const std::string& placement, const std::string& errorId, int errorCode,
                                              const std::string& network) const {
    return WithDefaults("rv_error").RewardedVideoError(placement, errorId, errorCode, network);
}

// Like `GetLocalStartEvent`, but without the session and the time of generation.
EventData EventFactory::GetStartEvent() const {
    return DeviceRecord().UniqueDeviceId();
}

EventData EventFactory::GetLocalStartEvent() const {
    return DeviceRecord().SessionId().GeneratedAt().UniqueDeviceId();
}

EventData EventFactory::GetConfigEvent(const std::optional<AttributionInfo>& info) const {
    EventData query(_knowledge);
    query.AppId().BrevantoId().BundleVersion().AttributionId().Platform().SessionId();
    query.TimeZone().DeviceLanguage().DeviceName();

    std::string values;
    if (info) {
        // A missing text becomes an empty one, so the three keys are set together and the
        // dereferences in the next lines are valid. Without `info` there are no attribution texts
        // at all, and `values` stays empty.
        const AttributionInfo texts{info->AfAd.value_or(""), info->AfAdId.value_or(""), info->Campaign.value_or("")};
        query.AttributionData(texts);
        values = fmt::format("{} {} {} ", *texts.AfAd, *texts.AfAdId, *texts.Campaign);
    }
    // `info` is tested first, so `info->AfAd` is read only when there is something to read.
    Logger::LogVerbose("Config event info afAd: {}", !info        ? "info is null"
                                                     : info->AfAd ? "info has afAd"
                                                                  : "info has no afAd");
    Logger::LogVerbose("Config event info values:{}", values);
    return query;
}

EventData EventFactory::WithDefaults(const std::string& eventName) const {
    // The chain yields a reference to a temporary. Returning by value copies the record before
    // that temporary ends, so the return type must not become a reference.
    return EventData(_knowledge, eventName).DefaultParams();
}

// The common head of the advertisement events: action, placement and format, in that order. What
// differs between them is appended by the caller.
EventData EventFactory::AdEvent(EventAdAction action, const AdDetails& ad) const {
    return WithDefaults("offer_iaa").AdAction(action).Placement(ad.Placement).AdFormat(ad.Format);
}

EventData EventFactory::DeviceRecord() const {
    // Built without an event name and without `DefaultParams`, so callers add the session and the
    // time themselves where they need them.
    EventData record(_knowledge);
    record.DeviceName().Platform().Store().BundleId().BundleVersion().AttributionId();
    return record.Idfa().Idfv().AppId().DeviceLanguage().BrevantoId();
}

} // namespace Brevanto
