#pragma once

#include "definitions/constants_defs.h"
#include "definitions/rewards_defs.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Definitions {

enum class OfferPriceType { Free, InAppPurchase, Currency, Ad };

struct IGameEventTriggerDef : Core::PolymorphicRecord {};
BOOST_DESCRIBE_STRUCT(IGameEventTriggerDef, (), ())

inline namespace GameEvents {

struct RankReachedGameEventTriggerDef : IGameEventTriggerDef {
    int Rank = 0;
};
BOOST_DESCRIBE_STRUCT(RankReachedGameEventTriggerDef, (IGameEventTriggerDef), (Rank))

} // namespace GameEvents

Core::Kinds<RankReachedGameEventTriggerDef> KindsOf(const IGameEventTriggerDef*);

/// Something that the player can buy, or get for watching an ad.
struct OfferDef {
    bool ShouldSerialize(std::string_view member) const;

    OfferPriceType PriceType{};
    PriceDef CurrencyPrice;
    /// A key of `PurchasesDef::Purchases`.
    std::string ProductId;
    /// Absent for an offer that is enabled from the start.
    std::shared_ptr<IGameEventTriggerDef> UnlockGameEventTrigger;
    bool IsWithDiscount = false;
    /// The first one gives the offer its icon and label.
    std::vector<std::shared_ptr<IRewardDef>> Rewards;
    bool Consumable = false;
    std::string SkuGroup;
    std::string PlacementId;
    /// The product whose price is shown as the former one.
    std::string WithoutDiscountProductId;
    bool IsOneTimeOffer = false;
    bool HasLifetime = false;
    int LifetimeSeconds = 0;
    int TimeBetweenConsumesSeconds = 0;
    bool ShowOnMainScreenCarousel = false;
    std::string IconMainScreenCarousel;
    /// It can be taken `ConsumesNumber` times, then waits for the next of `RechargeTimeVariants`.
    bool IsRechargeable = false;
    int ConsumesNumber = 0;
    std::vector<DayTime> RechargeTimeVariants;
};
BOOST_DESCRIBE_STRUCT(OfferDef, (),
                      (PriceType, CurrencyPrice, ProductId, UnlockGameEventTrigger, IsWithDiscount, Rewards, Consumable,
                       SkuGroup, PlacementId, WithoutDiscountProductId, IsOneTimeOffer, HasLifetime, LifetimeSeconds,
                       TimeBetweenConsumesSeconds, ShowOnMainScreenCarousel, IconMainScreenCarousel, IsRechargeable,
                       ConsumesNumber, RechargeTimeVariants))

struct OffersDef {
    Engine::OrderedMap<std::string, OfferDef> Offers;
};
BOOST_DESCRIBE_STRUCT(OffersDef, (), (Offers))

struct PurchaseDef {
    std::string GamePurchaseId;
    int ConventionalPrice = 1;
    Engine::OrderedMap<std::string, std::string> StoreIds = {
        {StorePlatformsType::Editor, ""}, {StorePlatformsType::GooglePlay, ""}, {StorePlatformsType::AppStore, ""}};
};
BOOST_DESCRIBE_STRUCT(PurchaseDef, (), (GamePurchaseId, ConventionalPrice, StoreIds))

struct PurchasesDef {
    Engine::OrderedMap<std::string, PurchaseDef> Purchases;
};
BOOST_DESCRIBE_STRUCT(PurchasesDef, (), (Purchases))

/// The placement and sku-group names in use, for whoever edits the tables.
struct PlacementsDef {
    std::vector<std::string> Placements;
    std::vector<std::string> SkuGroups;
};
BOOST_DESCRIBE_STRUCT(PlacementsDef, (), (Placements, SkuGroups))

struct SimpleOfferShopItemDef {
    std::string OfferId;
    bool OverrideIcon = false;
    std::string OverrideIconSprite;
    ColorDef ColorBgr;
};
BOOST_DESCRIBE_STRUCT(SimpleOfferShopItemDef, (), (OfferId, OverrideIcon, OverrideIconSprite, ColorBgr))

struct TimeSkipOfferShopItemDef {
    std::string OfferId;
    std::string IconSprite;
};
BOOST_DESCRIBE_STRUCT(TimeSkipOfferShopItemDef, (), (OfferId, IconSprite))

/// A titled section of the shop.
struct ShopBlockBaseDef : Core::PolymorphicRecord {
    std::string ShopBlockId;
    int MinGlobalLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ShopBlockBaseDef, (), (ShopBlockId, MinGlobalLevel))

inline namespace Shop {
inline namespace ShopBlocks {

struct GridShopBlockDef : ShopBlockBaseDef {
    std::vector<SimpleOfferShopItemDef> Offers;
};
BOOST_DESCRIBE_STRUCT(GridShopBlockDef, (ShopBlockBaseDef), (Offers))

struct TimeSkipShopBlockDef : ShopBlockBaseDef {
    std::vector<TimeSkipOfferShopItemDef> TimeSkipOffers;
};
BOOST_DESCRIBE_STRUCT(TimeSkipShopBlockDef, (ShopBlockBaseDef), (TimeSkipOffers))

} // namespace ShopBlocks
} // namespace Shop

Core::Kinds<GridShopBlockDef, TimeSkipShopBlockDef> KindsOf(const ShopBlockBaseDef*);

struct ShopDef {
    std::vector<std::shared_ptr<ShopBlockBaseDef>> ShopBlocks;
};
BOOST_DESCRIBE_STRUCT(ShopDef, (), (ShopBlocks))

} // namespace Definitions
