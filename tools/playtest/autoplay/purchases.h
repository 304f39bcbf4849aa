#pragma once

#include "playtest/autoplay/station.h"

#include <functional>

namespace Definitions {
struct QuestTriggerBaseDef;
}

namespace Playtest {

/// One button with a price in coins.
struct Purchase {
    Station At;
    /// Which cook, carrier or vehicle.
    int Index = 0;
    /// For an island's upgrades.
    std::optional<Definitions::ProductionPointStat> Stat = {};
    bool IsUnlock = false;
    double Price = 0;
    /// False when the coins are short.
    std::function<bool()> Buy;
};

/// All that is on sale within the level now, affordable or not. Good until the next frame.
std::vector<Purchase> ListPurchases();

/// Whether the purchase is a step towards what a quest asks for.
bool Advances(const Purchase& purchase, const Definitions::QuestTriggerBaseDef& goal);

double Coins();

} // namespace Playtest
