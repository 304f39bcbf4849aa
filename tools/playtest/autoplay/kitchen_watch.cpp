/*
 * Estimates which station of the supply chain costs the cooks the most time. At each look every
 * cook who waits for an ingredient is traced back to one station: first by whether the warehouse
 * has the goods, then by where they are held up. The blame is added to a fading share per station.
 * These shares can be read for one station or summed by kind of link.
 */
#include "playtest/autoplay/kitchen_watch.h"

#include "logic/production/production_points_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "playtest/autoplay/game_logic.h"

namespace Playtest {

using namespace Game::FeaturesLogic;

namespace {

constexpr double RememberedLooks = 30;
// A twentieth of the cooks' time: a link must lose more than this before it counts as narrower
// than the cooks.
constexpr double NegligibleTimeLost = 0.05;

/// The goods are in the warehouse. Carriers take no more than fits, so a fridge should hold a load from each.
Station BlameIndoors(const std::string& resourceId) {
    const auto& restaurant = The<RestaurantLogicManager>();
    double loads = 0;
    for (int index = 0; index < restaurant.Carriers().UnlockedCarriersCount(); ++index) {
        loads += restaurant.Carriers().GetCarrierLogic(index).GetCarrierCapacity();
    }
    // With two carriers of 5 each, a slot for 8 is cramped and the fridge is blamed. With room for
    // 10 the carriers are.
    const bool isCramped = restaurant.Fridges().GetFridgeSlotCapacity(resourceId) < loads;
    return isCramped ? Station{Link::Fridges, resourceId} : Station{Link::Carriers};
}

/// The goods have not come in. Either they lie on the island, or it has made too few.
Station BlameOutdoors(const std::string& resourceId) {
    const auto& islands = The<ProductionPointsLogicManager>();
    const auto& island = islands.GetProductionPointLogic(islands.GetProductionPointIdWithResource(resourceId));
    // The first transport of the type stands for the fleet.
    const double load =
        The<TransportsLogicManager>().GetTransportLogic(island.TransportType(), 0).GetTransportCapacity();
    // A full load lies ready, so it is the fleet that has not fetched it.
    if (island.GetStoredResourceCount() >= load) {
        return Station::Fleet(island.TransportType());
    }
    // Production has halted, or one batch is larger than the store. More production would not help
    // in either case, so the store is blamed and not the output.
    const bool overflows =
        island.CheckProductionIsStopped() || island.GetStorageCapacity() < island.GetProductionCount();
    return {overflows ? Link::IslandStores : Link::Islands, island.PointId()};
}

Station Blame(const IngredientResourceInfo& missing) {
    const bool isInStock = The<WarehouseLogicManager>().GetWarehouseSlotStoredValue(missing.Id) > 0;
    return isInStock ? BlameIndoors(missing.Id) : BlameOutdoors(missing.Id);
}

} // namespace

void KitchenWatch::Look() {
    for (auto& [station, share] : _timeLost) {
        // Each look keeps 29/30 of the old share and adds up to 1/30, so a share settles between 0
        // and 1. If one of two cooks waits all the time, each look adds 1/60 and the share tends
        // to 1/2.
        share -= share / RememberedLooks;
    }
    const CooksLogic& cooks = The<RestaurantLogicManager>().Cooks();
    for (int index = 0; index < cooks.UnlockedCooksCount(); ++index) {
        const CookLogic& cook = cooks.GetCookLogic(index);
        const auto missing = cook.GetMostWantedMissingIngredient();
        // A missing ingredient alone is not enough: a cook who is busy with something else loses
        // no time.
        if (missing && cook.State() == Game::FeaturesData::CookState::WaitForIngredients) {
            _timeLost[Blame(*missing)] += 1 / (RememberedLooks * cooks.UnlockedCooksCount());
        }
    }
}

double KitchenWatch::TimeLostTo(const Station& station) const {
    // find instead of the index operator, which would add an entry and cannot be used on a const
    // map.
    const auto found = _timeLost.find(station);
    return found != _timeLost.end() ? found->second : 0;
}

Link KitchenWatch::NarrowestLink() const {
    std::map<Link, double> byLink{{Link::Cooks, NegligibleTimeLost}};
    for (const auto& [station, share] : _timeLost) {
        // Stations of one kind add up: two fridges at 0.03 each make 0.06 and outweigh the cooks'
        // 0.05. On a tie the link that comes first in the enumeration wins.
        byLink[station.Kind] += share;
    }
    return std::ranges::max_element(byLink, {}, [](const auto& entry) { return entry.second; })->first;
}

} // namespace Playtest
