/*
 * Runs one offer from becoming available to being bought or expiring. The constructor binds the
 * saved record and enables the offer at once, after a trigger event, or not at all; enabling then
 * starts the coroutines for recharge and expiry. A purchase is either charged on the spot or sent
 * to the store, and both routes end in the same result handling, which uses up one consume, grants
 * the rewards and saves. Times and counts live in the saved record, while the enabled flag is
 * worked out again for each new object.
 */
#include "logic/offers/offer_logic.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/logging/logger.h"
#include "definitions/definitions_holder.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/game_events/game_events_aggregator.h"
#include "logic/offers/offers_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/shop/purchases_logic_manager.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/saving/save_trigger_manager.h"
#include "services/time/time_manager.h"
#include "services/time/timer_helper.h"

namespace Game::FeaturesLogic {
namespace {

using Core::DependencyScope;
using Definitions::OfferPriceType;

// The 64-bit type widens the products below: 30 days are 2,592,000 seconds, and their
// 2,592,000,000 milliseconds would not fit in a signed 32-bit integer.
constexpr std::int64_t MsPerSecond = 1000;

Core::Logger Log() {
    return Core::Logger::For<OfferLogic>();
}

} // namespace

OfferLogic::OfferLogic(std::string id, const Definitions::OfferDef& def) : _id(std::move(id)), _def(def) {
    DependencyScope::Game().Inject(_context, _saves, _time, _processes, _gameEvents);
    // Needs the injected context, and must precede the enabling below, which reads the record. The
    // pointer is kept, so the entry has to stay in place while the offer exists.
    _data = &_context->Data->Common.Offers.Offers[_id];
    TryEnableOffer();
}

// The coroutines and the trigger callback use this object, so they are shut down here before it
// goes away.
void OfferLogic::Uninit() {
    _processes->Uninit();
    _gameEvents->Uninit();
}

OfferPriceType OfferLogic::GetPriceType() const {
    return _def.PriceType == OfferPriceType::Ad && _data->NoAdsAttempts > 0 ? OfferPriceType::Free : _def.PriceType;
}

const std::string& OfferLogic::GamePurchaseId() const {
    return _context->Defs->Purchases.Purchases.at(_def.ProductId).GamePurchaseId;
}

std::int64_t OfferLogic::CooldownEndMs() const {
    // A purchase at 10,000 ms with a gap of 30 seconds ends its cooldown at 40,000 ms.
    return LastPurchaseTimestamp() + _def.TimeBetweenConsumesSeconds * MsPerSecond;
}

std::int64_t OfferLogic::LifetimeEndMs() const {
    // Counted from the first time the offer was enabled, which is saved, so a restart does not
    // extend the lifetime.
    return _data->FirstEnableTimestampMs + _def.LifetimeSeconds * MsPerSecond;
}

bool OfferLogic::IsOnCooldown() const {
    // Two separate waits: having no consumes left until the next recharge, and the minimum gap
    // between purchases, where 0 means no gap.
    return IsOnRechargeTimeout() || (_def.TimeBetweenConsumesSeconds != 0 && _time->TimestampMs() < CooldownEndMs());
}

Core::DateTime OfferLogic::GetNextAvailableTime() const {
    return Core::FromUnixMilliseconds(IsOnRechargeTimeout() ? _data->NextRechargeTimestampMs : CooldownEndMs());
}

Core::DateTime OfferLogic::GetExpirationTime() const {
    return _def.HasLifetime ? Core::FromUnixMilliseconds(LifetimeEndMs()) : Core::DateTime::max();
}

std::int64_t OfferLogic::ExpirationTime() const {
    return LifetimeEndMs() - _time->TimestampMs();
}

void OfferLogic::TryEnableOffer() {
    // A one-time offer that was enabled before does not wait for its trigger again. It returns
    // directly unless it has been bought or its lifetime has run out, in which case it stays
    // disabled.
    if (_def.IsOneTimeOffer && _data->FirstEnableTimestampMs != 0) {
        if (!IsBoughtOnce() && !(_def.HasLifetime && ExpirationTime() <= 0)) {
            EnableOffer();
        }
    } else if (!_def.UnlockGameEventTrigger) {
        EnableOffer();
    } else {
        try {
            _gameEvents->RunProcessor(*_def.UnlockGameEventTrigger, [this] { EnableOffer(); });
        } catch (const Engine::ArgumentException&) {
            Log().Error(std::current_exception(), "offer {id} stays disabled", _id);
        }
    }
}

void OfferLogic::EnableOffer() {
    _isEnabled = true;
    // Zero means never enabled. Writing the time only once keeps the lifetime running from the
    // first session.
    if (_data->FirstEnableTimestampMs == 0) {
        _data->FirstEnableTimestampMs = _time->TimestampMs();
    }
    Log().Information("offer {id} enabled", _id);
    if (_def.IsRechargeable) {
        _processes->RegisterCoroutine(Recharge());
    }
    if (IsOneTimeTemporary()) {
        _processes->RegisterCoroutine(Expire());
    }
    OnOfferEnabled.Invoke();
}

Engine::Routine OfferLogic::Recharge() {
    while (true) {
        // The deadline is saved, so one that passed while the game was closed is caught on the
        // first check. The count is then set, not added to: 1 left out of 3 becomes 3, however
        // many deadlines were missed.
        if (_time->TimestampMs() >= _data->NextRechargeTimestampMs) {
            const Core::TimeSpan wait =
                AppSystems::TimerHelper::GetTimeSpanToNextClosestTimeIn24H(_def.RechargeTimeVariants);
            _data->NextRechargeTimestampMs = Core::ToUnixMilliseconds(_time->DateTime() + wait);
            _data->ConsumesLeft = _def.ConsumesNumber;
            _saves->SaveData();
        }
        co_yield Engine::NextFrame;
    }
}

Engine::Routine OfferLogic::Expire() {
    while (_isEnabled && ExpirationTime() > 0) {
        co_yield Engine::NextFrame;
    }
    // A purchase also ends the loop by clearing the flag. The exchange returns false in that case,
    // so a bought offer is not reported as expired.
    if (std::exchange(_isEnabled, false)) {
        OnOfferExpired.Invoke();
    }
}

void OfferLogic::Purchase(std::function<void(bool)> resultHandler) {
    // Settled before any charge. An offer that is not on sale skips both payment routes, and the
    // handler is still called with false.
    const bool onSale = IsOnSale() && !IsOnCooldown();
    if (onSale && IsInAppPurchasePrice()) {
        PurchaseInStore(std::move(resultHandler));
        return;
    }
    const bool charged = onSale && TryCharge();
    HandleResult(charged);
    resultHandler(charged);
}

// In-app prices do not get this far when the call comes from Purchase, which sends them to the
// store first.
bool OfferLogic::TryCharge() {
    switch (GetPriceType()) {
    case OfferPriceType::Free:
        // Reached by plainly free offers and by ad offers with attempts left. The lower bound
        // keeps a free offer without attempts at 0, while 2 attempts become 1.
        _data->NoAdsAttempts = std::max(_data->NoAdsAttempts - 1, 0);
        return true;
    case OfferPriceType::Ad:
        return true;
    case OfferPriceType::Currency:
        return DependencyScope::Game().Resolve<CurrenciesLogicManager>().TrySpend(_def.CurrencyPrice, _id,
                                                                                  _def.PlacementId);
    default:
        Log().Error("Unknown price type {0}", GetPriceType());
        return false;
    }
}

void OfferLogic::PurchaseInStore(std::function<void(bool)> resultHandler) {
    auto& purchases = DependencyScope::Game().Resolve<PurchasesLogicManager>();
    // The store's callbacks are dropped when the application stops, so they cannot outlive the offer.
    const auto purchased = [this, &purchases, resultHandler](const Platform::Product& product, const std::any&) {
        if (_def.IsOneTimeOffer) {
            DependencyScope::Game().Resolve<OffersLogicManager>().TrackOffer(_id, Brevanto::OfferStatus::Purch);
        }
        // The rewards are granted and saved before the purchase is recorded, and the caller hears
        // of it last, when both are done.
        HandleResult(true);
        purchases.RecordPurchase(product);
        resultHandler(true);
    };
    purchases.Purchase(GamePurchaseId(), purchased, [this, resultHandler](const Core::IPurchaseFailure&) {
        HandleResult(false);
        resultHandler(false);
    });
}

void OfferLogic::HandleResult(bool charged) {
    if (!charged) {
        Log().Information("Unable to charge offer price!");
        return;
    }
    // Lowered before the rewards are granted, because that step saves and the saved count has to
    // include this purchase.
    _data->ConsumesLeft = std::max(_data->ConsumesLeft - 1, 0);
    if (_def.IsOneTimeOffer) {
        // Takes the offer off sale before the reward and purchase events, so their listeners
        // already see it as inactive.
        _isEnabled = false;
    }
    ReceiveRewards();
    OnOfferBought.Invoke();
    Log().Information("Offer price charged!");
}

void OfferLogic::ReceiveRewards() {
    DependencyScope::Game().Resolve<RewardsLogicManager>().ApplyRewards(_def.Rewards, _def.PlacementId);
    // The count marks the offer as bought, and the time below starts its cooldown. Both are set
    // before the event and the save, so listeners and the profile see the finished purchase.
    ++_data->Purchase.PurchasesAmount;
    _data->Purchase.LastTimePurchasedMs = _time->TimestampMs();
    OnRewardsReceived.Invoke();
    _saves->SaveData();
}

} // namespace Game::FeaturesLogic
