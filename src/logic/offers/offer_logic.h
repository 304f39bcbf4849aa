#pragma once

#include "core/events/game_event.h"
#include "core/helpers/date_time.h"
#include "core/injection/owned.h"
#include "definitions/offers_defs.h"
#include "engine/base/routine.h"
#include "profile/common_data.h"

#include <functional>

namespace AppSystems {
class SaveTriggerManager;
class TimeManager;
struct GameContext;
} // namespace AppSystems
namespace Core {
class ProcessAggregator;
}

namespace Game::FeaturesLogic {

class GameEventsAggregator;

/// One bundle of rewards on sale: its price, when it can be had, and its purchase. All times are on the real clock.
class OfferLogic {
public:
    /// Finds or makes the offer's saved record, and enables the offer if it is due.
    OfferLogic(std::string id, const Definitions::OfferDef& def);
    void Uninit();

    const std::string& Id() const { return _id; }
    const Definitions::OfferDef& Def() const { return _def; }
    const FeaturesData::OfferData& OfferData() const { return *_data; }

    /// An offer that costs an ad is free while it has no-ads attempts left.
    Definitions::OfferPriceType GetPriceType() const;
    bool IsInAppPurchasePrice() const { return GetPriceType() == Definitions::OfferPriceType::InAppPurchase; }
    bool IsCurrencyPrice() const { return GetPriceType() == Definitions::OfferPriceType::Currency; }
    bool IsAdPrice() const { return GetPriceType() == Definitions::OfferPriceType::Ad; }
    /// The store's product behind an in-app offer.
    const std::string& GamePurchaseId() const;

    bool IsBoughtOnce() const { return _data->Purchase.PurchasesAmount > 0; }
    bool CanProcess() const { return _def.Consumable || !IsBoughtOnce(); }
    bool IsActive() const { return !_def.IsOneTimeOffer || (!IsBoughtOnce() && _isEnabled); }
    /// Enabled and not used up, though perhaps on cooldown.
    bool IsOnSale() const { return _isEnabled && IsActive() && CanProcess(); }
    bool IsOneTimePermanent() const { return _def.IsOneTimeOffer && !_def.HasLifetime; }
    bool IsOneTimeTemporary() const { return _def.IsOneTimeOffer && _def.HasLifetime; }

    bool IsOnRechargeTimeout() const { return _def.IsRechargeable && _data->ConsumesLeft <= 0; }
    bool IsOnCooldown() const;
    Core::DateTime GetNextAvailableTime() const;
    /// The largest date for an offer without a lifetime.
    Core::DateTime GetExpirationTime() const;
    /// The milliseconds left of its lifetime.
    std::int64_t ExpirationTime() const;
    std::int64_t LastPurchaseTimestamp() const { return _data->Purchase.LastTimePurchasedMs; }

    /// Charges, grants and saves, then tells the handler whether it did: later for a store purchase, else at once.
    /// The caller has shown the ad of an offer that costs one.
    void Purchase(std::function<void(bool success)> resultHandler);
    /// Grants and saves without charging, as for a purchase that the store restores.
    void ReceiveRewards();
    void AddNoAdsAttempts(int count) { _data->NoAdsAttempts += count; }

    Core::GameEvent<> OnRewardsReceived;
    Core::GameEvent<> OnOfferEnabled;
    Core::GameEvent<> OnOfferExpired;
    Core::GameEvent<> OnOfferBought;

private:
    void TryEnableOffer();
    void EnableOffer();
    Engine::Routine Recharge();
    Engine::Routine Expire();
    std::int64_t CooldownEndMs() const;
    std::int64_t LifetimeEndMs() const;

    bool TryCharge();
    void PurchaseInStore(std::function<void(bool success)> resultHandler);
    void HandleResult(bool charged);

    std::string _id;
    const Definitions::OfferDef& _def;
    FeaturesData::OfferData* _data = nullptr;
    AppSystems::GameContext* _context = nullptr;
    AppSystems::SaveTriggerManager* _saves = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    Core::Owned<Core::ProcessAggregator> _processes;
    Core::Owned<GameEventsAggregator> _gameEvents;
    bool _isEnabled = false;
};

} // namespace Game::FeaturesLogic
