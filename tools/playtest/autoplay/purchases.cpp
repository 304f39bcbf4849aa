/*
 * Gathers what can be bought on the current level into one flat list, and tells whether a purchase
 * helps with a quest. Each entry names its station, its price and an action that makes the
 * purchase when called. The station is the same key that the kitchen watch uses for lost time, so
 * that needs and offers can be matched. Entries refer to the level's live objects and prices are
 * read when the list is made, so a list should be used at once and made anew after a purchase.
 */
#include "playtest/autoplay/purchases.h"

#include "core/serialization/visit_kind.h"
#include "definitions/definitions_holder.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "playtest/autoplay/game_logic.h"
#include "services/context/main_game_part_context.h"

namespace Playtest {

using namespace Definitions;
using namespace Game::FeaturesLogic;

namespace {

using Purchases = std::vector<Purchase>;

/// The next level of each member who is hired, and the hiring of the first who is not.
template <class MemberAt, class Hire>
void AddCrew(Purchases& list, const Station& station, int size, MemberAt memberAt, Hire hire) {
    // With two hired members, of whom the second is at the highest level, the list gains an
    // upgrade for index 0 and a hiring for index 2. Those beyond are not offered, as members are
    // hired in order.
    for (int index = 0; index < size; ++index) {
        auto& member = memberAt(index);
        if (!member.IsUnlocked()) {
            // Copies the hire function and the index, because both are gone once this function
            // returns, while the action is called later.
            const auto buy = [=] { return hire(index); };
            list.push_back(
                {.At = station, .Index = index, .IsUnlock = true, .Price = member.GetUnlockPrice(), .Buy = buy});
            // The first member who is not hired ends the list, since those after must wait for
            // this one.
            return;
        }
        if (!member.CheckIsMaxLevel()) {
            // Holds a reference to the game's own object, which must still exist when the action
            // runs. It does not after a change of level.
            const auto buy = [&member] { return member.TryUpgradeLevel(); };
            list.push_back({.At = station, .Index = index, .Price = member.GetUpgradePrice(), .Buy = buy});
        }
    }
}

void AddStaff(Purchases& list) {
    const auto& restaurant = The<RestaurantLogicManager>();
    // Cooks and carriers carry no id in their station: the whole crew is one station and the index
    // tells its members apart.
    AddCrew(
        list, {Link::Cooks}, restaurant.Cooks().MaxCooksCount(),
        [&](int index) -> auto& { return restaurant.Cooks().GetCookLogic(index); },
        [&](int index) { return restaurant.Upgrades().TryUnlockCook(index); });
    AddCrew(
        list, {Link::Carriers}, restaurant.Carriers().MaxCarriersCount(),
        [&](int index) -> auto& { return restaurant.Carriers().GetCarrierLogic(index); },
        [&](int index) { return restaurant.Carriers().TryUnlockCarrier(index); });
}

void AddFleet(Purchases& list, TransportType type) {
    auto& transports = The<TransportsLogicManager>();
    // Each type of transport is a crew of its own, with its own indices. The type is captured by
    // value because the parameter ends with this call.
    AddCrew(
        list, Station::Fleet(type), static_cast<int>(transports.GetTransports(type).size()),
        [&](int index) -> auto& { return transports.GetTransportLogic(type, index); },
        [&transports, type](int index) { return transports.TryUnlockTransport(type, index); });
}

void AddIslandUpgrades(Purchases& list, ProductionPointLogic& island) {
    using enum ProductionPointStat;
    // The three stats are separate purchases, so one island may add up to three entries.
    for (const auto stat : {ProductionCount, ProductionCycleDuration, StorageCapacity}) {
        if (!island.CheckStatIsMaxLevel(stat)) {
            // The store is a link of its own, apart from the output and the cycle time, just as
            // the kitchen watch blames them. Stat is set for these entries alone, which is how
            // Advances tells an upgrade of an island from its unlocking.
            list.push_back({.At = {stat == StorageCapacity ? Link::IslandStores : Link::Islands, island.PointId()},
                            .Stat = stat,
                            .Price = island.GetStatUpgradePrice(stat),
                            .Buy = [&island, stat] { return island.TryUpgrade(stat); }});
        }
    }
}

void AddIslands(Purchases& list) {
    auto& islands = The<ProductionPointsLogicManager>();
    for (const auto& def : islands.DefOnLevel().LevelProductionPoints) {
        const std::string& id = def.ProductionPointId;
        // An island that is open offers its upgrades, one that may be opened now offers the
        // unlocking, and one still out of reach adds nothing.
        if (islands.CheckIsProductionPointUnlocked(id)) {
            AddIslandUpgrades(list, islands.GetProductionPointLogic(id));
        } else if (islands.CheckProductionPointIsAvailableToUnlock(id)) {
            const auto buy = [&] { return islands.TryUnlockProductionPoint(id); };
            list.push_back({.At = {Link::Islands, id}, .IsUnlock = true, .Price = def.UnlockPrice, .Buy = buy});
        }
    }
}

void AddFridges(Purchases& list) {
    auto& fridges = The<RestaurantLogicManager>().Fridges();
    // Only the resources of islands already opened, since the others have nothing to put into a
    // slot.
    for (const std::string& id : The<ProductionPointsLogicManager>().GetUnlockedResourceIds()) {
        if (!fridges.CheckIsFridgeSlotMaxLevel(id)) {
            // The action keeps its own copy of the id, as the list that the loop runs over may be
            // gone by the time it is called.
            list.push_back({.At = {Link::Fridges, id},
                            .Price = fridges.GetFridgeSlotCapacityUpgradePrice(id),
                            .Buy = [&fridges, id] { return fridges.TryUpgradeFridgeSlotCapacity(id); }});
        }
    }
}

void AddRecipes(Purchases& list) {
    for (const std::string& id : The<AppSystems::MainGamePartContext>().MainDefs().Recipes.RecipesOrder) {
        auto& recipe = The<RecipesLogicManager>().GetRecipeLogic(id);
        // Recipes are bought once and have no levels here, so those learnt already or not yet
        // ready are left out.
        if (recipe.GetRecipeState() == RecipeState::ReadyToUnlock) {
            const auto buy = [&recipe] { return recipe.TryUnlockRecipe(); };
            list.push_back({.At = {Link::Menu, id}, .IsUnlock = true, .Price = recipe.GetUnlockPrice(), .Buy = buy});
        }
    }
}

} // namespace

// Entries are not filtered by price, so the caller must compare them with Coins(). An upgrade at
// its highest level has been left out, and an empty list means that nothing is on offer.
std::vector<Purchase> ListPurchases() {
    Purchases list;
    AddStaff(list);
    AddFleet(list, TransportType::Ship);
    AddFleet(list, TransportType::Truck);
    AddIslands(list);
    AddFridges(list);
    AddRecipes(list);
    return list;
}

// Compares the purchase with the goal by the goal's concrete type. Goals that are not bought with
// coins, such as training a manager or completing takeaway orders, end in the last handler and are
// never advanced.
bool Advances(const Purchase& purchase, const QuestTriggerBaseDef& goal) {
    const auto isAt = [&](const Station& station) { return purchase.At == station; };
    // Members are hired in order, so hiring an earlier one is a step too.
    const auto leadsTo = [&](const Station& crew, int index) {
        // For a quest about cook 3 while cook 1 is the next to hire, the hiring of cook 1 counts,
        // as 1 <= 3. An upgrade of cook 1 does not, since an upgrade must be of the very member
        // named.
        return isAt(crew) && (purchase.IsUnlock ? purchase.Index <= index : purchase.Index == index);
    };
    const auto upgradesIsland = [&](const auto& quest) {
        // The unlocking of an island has no Stat and so does not count towards an upgrade. A quest
        // for any island accepts every island's upgrade, and otherwise the ids must agree.
        return purchase.Stat && (quest.AnyProductionPoint || purchase.At.Id == quest.ProductionPointId);
    };
    // clang-format off
    return Core::VisitKind(goal, Core::Overloaded{
        [&](const UnlockCookQuestTriggerDef& quest) { return leadsTo({Link::Cooks}, quest.CookIndex); },
        [&](const UpgradeCookQuestTriggerDef& quest) { return leadsTo({Link::Cooks}, quest.CookIndex); },
        [&](const UnlockCarrierQuestTriggerDef& quest) { return leadsTo({Link::Carriers}, quest.CarrierIndex); },
        [&](const UpgradeCarrierQuestTriggerDef& quest) { return leadsTo({Link::Carriers}, quest.CarrierIndex); },
        [&](const UnlockTransportQuestTriggerDef& quest) { return leadsTo(Station::Fleet(quest.TransportType), quest.TransportIndex); },
        [&](const UpgradeTransportQuestTriggerDef& quest) { return leadsTo(Station::Fleet(quest.TransportType), quest.TransportIndex); },
        [&](const UpgradeFridgeSlotQuestTriggerDef& quest) { return isAt({Link::Fridges, quest.FridgeSlotIngredientResourceId}); },
        [&](const UnlockProductionPointQuestTriggerDef& quest) { return isAt({Link::Islands, quest.ProductionPointId}); },
        [&](const UpgradeProductionPointAnyStatQuestTriggerDef& quest) { return upgradesIsland(quest); },
        [&](const UpgradeProductionPointStatQuestTriggerDef& quest) { return upgradesIsland(quest) && purchase.Stat == quest.Stat; },
        [&](const UnlockRecipeQuestTriggerDef& quest) { return isAt({Link::Menu, quest.RecipeId}); },
        [](const QuestTriggerBaseDef&) { return false; },
    });
    // clang-format on
}

// Read afresh at each call, because every purchase and bill changes it.
double Coins() {
    return The<CurrenciesLogicManager>().GetValue(The<AppSystems::MainGamePartContext>().CurrencyIdSoft());
}

} // namespace Playtest
