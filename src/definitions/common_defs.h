#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace Definitions {

enum class GamePartType { Main };
enum class LockedUiTags { None };
enum class ManagerGroup { ProductionPoints, Kitchen, Transport };
enum class ProductionPointStat { ProductionCycleDuration, ProductionCount, StorageCapacity };
BOOST_DESCRIBE_ENUM(ProductionPointStat, ProductionCycleDuration, ProductionCount, StorageCapacity)
enum class TransportType { Truck, Ship };
BOOST_DESCRIBE_ENUM(TransportType, Truck, Ship)
enum class TakeawayOrderRewardType { Regular, Vip };
enum class PlatformType { None, GooglePlay, Apple, Facebook, DeviceId, GameCenter };

enum class Tier { Rare = 1, Epic, Legendary };
BOOST_DESCRIBE_ENUM(Tier, Rare, Epic, Legendary)

/// An amount of one currency: a price, a grant or a reward.
struct PriceDef {
    std::string CurrencyId;
    double Amount = 0;
};
BOOST_DESCRIBE_STRUCT(PriceDef, (), (CurrencyId, Amount))

struct IngredientResourcePriceDef {
    std::string IngredientResourceId;
    double Amount = 0;
};
BOOST_DESCRIBE_STRUCT(IngredientResourcePriceDef, (), (IngredientResourceId, Amount))

/// One tier of a stepped table. It holds the levels up to `LevelCap`; a cap of 0 holds every level.
struct CapMultiplierDef {
    int LevelCap = 0;
    double Multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(CapMultiplierDef, (), (LevelCap, Multiplier))

/// A colour as RRGGBBAA, with no prefix. Empty means opaque white.
struct ColorDef {
    std::string ColorHex;
};
BOOST_DESCRIBE_STRUCT(ColorDef, (), (ColorHex))

struct DayTime {
    int Hours = 0;
    int Minutes = 0;
};
BOOST_DESCRIBE_STRUCT(DayTime, (), (Hours, Minutes))

struct Vector3Def {
    float X = 0;
    float Y = 0;
    float Z = 0;
};
BOOST_DESCRIBE_STRUCT(Vector3Def, (), (X, Y, Z))

struct RangeDef {
    float Min = 0;
    float Max = 0;
};
BOOST_DESCRIBE_STRUCT(RangeDef, (), (Min, Max))

struct RangeIntDef {
    int Min = 0;
    int Max = 0;
};
BOOST_DESCRIBE_STRUCT(RangeIntDef, (), (Min, Max))

} // namespace Definitions
