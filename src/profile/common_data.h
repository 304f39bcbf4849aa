#pragma once

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Game::FeaturesData {

struct TimeData {
    std::int64_t LastSaveTimestampMs = 0;
    std::int64_t TotalTimeInGameMs = 0;
};
BOOST_DESCRIBE_STRUCT(TimeData, (), (LastSaveTimestampMs, TotalTimeInGameMs))

struct TimerData {
    std::int64_t TargetTimestampMs = 0;
    /// Whether the target is on the game clock and not the real one.
    bool UseScenicScaledTime = false;
};
BOOST_DESCRIBE_STRUCT(TimerData, (), (TargetTimestampMs, UseScenicScaledTime))

struct TimersData {
    Engine::OrderedMap<std::string, TimerData> Timers;
};
BOOST_DESCRIBE_STRUCT(TimersData, (), (Timers))

struct AdsData {
    int RewardedAdsWatchCount = 0;
    bool NoAds = false;
};
BOOST_DESCRIBE_STRUCT(AdsData, (), (RewardedAdsWatchCount, NoAds))

struct CurrencyData {
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (Value))

struct CurrenciesData {
    Engine::OrderedMap<std::string, CurrencyData> Currencies;
};
BOOST_DESCRIBE_STRUCT(CurrenciesData, (), (Currencies))

struct PurchaseData {
    int PurchasesAmount = 0;
    std::int64_t LastTimePurchasedMs = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseData, (), (PurchasesAmount, LastTimePurchasedMs))

struct OfferData {
    PurchaseData Purchase;
    /// How often an offer that costs an ad can still be taken without one.
    int NoAdsAttempts = 0;
    int ConsumesLeft = 0;
    std::int64_t NextRechargeTimestampMs = 0;
    /// 0 means never. The offer's lifetime counts from here.
    std::int64_t FirstEnableTimestampMs = 0;
};
BOOST_DESCRIBE_STRUCT(OfferData, (),
                      (Purchase, NoAdsAttempts, ConsumesLeft, NextRechargeTimestampMs, FirstEnableTimestampMs))

struct OffersData {
    Engine::OrderedMap<std::string, OfferData> Offers;
    int PurchasesAmount = 0;
};
BOOST_DESCRIBE_STRUCT(OffersData, (), (Offers, PurchasesAmount))

struct GameStatisticsData {
    std::int64_t FirstLaunchTimestampMs = 0;
};
BOOST_DESCRIBE_STRUCT(GameStatisticsData, (), (FirstLaunchTimestampMs))

/// The records that all game parts share.
struct CommonGameData {
    TimeData Time;
    TimersData Timers;
    AdsData Ads;
    CurrenciesData Currencies;
    OffersData Offers;
    FeaturesData::GameStatisticsData GameStatisticsData;
};
BOOST_DESCRIBE_STRUCT(CommonGameData, (), (Time, Timers, Ads, Currencies, Offers, GameStatisticsData))

} // namespace Game::FeaturesData
