/*
 * Wraps the level's saved stocks in one slot per resource, and regrades a slot whenever a delivery
 * or a withdrawal changes it. Init creates the slots from the resources that the production points
 * can give; PostInit grades them for the first time. Deliveries and withdrawals follow one path:
 * change the stock, grade the slot, then tell the listeners. Looking up a resource that has no
 * slot throws.
 */
#include "logic/warehouse/warehouse_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "logic/income/income_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/stations/simulation.h"

namespace Game::FeaturesLogic {

namespace {

// Minutes of the kitchen's use that a stock must cover.
constexpr float ProfitMinutes = 0.5f;
constexpr float EnoughMinutes = 0.3f;
constexpr double EmptyMinutes = 0.0001;

// A stock of this much or less counts as nothing in HasAnyIngredients, so remnants of fractional
// withdrawals do not pass for ingredients.
constexpr double Crumb = 0.1;
constexpr double DebugFillPerSecond = 10;

} // namespace

void WarehouseLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_points, _income);
    _level = InstalledLevel::Current();
    for (const auto& id : _points->GetPossibleIngredientResourcesOnCurrentLevel()) {
        auto& data = _level.Data->Warehouse.WarehouseContainers[id];
        // The tier keeps its zero value, Profit, until PostInit grades the slot.
        _slots[id].Stock = std::make_unique<IngredientsContainerSingleLogic>(data, id, UnlimitedCapacity);
    }
}

void WarehouseLogicManager::PostInit() {
    // Only now is the kitchen's use known.
    for (auto& [id, slot] : _slots) {
        Grade(slot);
    }
}

double WarehouseLogicManager::GetWarehouseSlotStoredValue(const std::string& resourceId) const {
    return _slots.at(resourceId).Stock->StoredValue();
}

WarehouseSlotSufficiencyTier WarehouseLogicManager::GetSlotSufficiencyTier(const std::string& resourceId) const {
    return _slots.at(resourceId).Tier;
}

bool WarehouseLogicManager::HasAnyIngredients() const {
    return std::ranges::any_of(_slots, [](const auto& entry) { return entry.second.Stock->StoredValue() > Crumb; });
}

bool WarehouseLogicManager::GetWarehouseSlotIsAvailable(const std::string& resourceId) const {
    return _points->CheckIsProductionPointWithResourceUnlocked(resourceId);
}

std::vector<std::string> WarehouseLogicManager::GetAllAvailableIngredientResources() const {
    return _points->GetUnlockedResourceIds();
}

std::vector<std::string> WarehouseLogicManager::GetOrderedByCountStoredResources() const {
    auto resources = GetAllAvailableIngredientResources();
    // Stable, so resources with equal stocks keep the order in which the production points list
    // them.
    std::ranges::stable_sort(resources, {}, [this](const std::string& id) { return GetWarehouseSlotStoredValue(id); });
    return resources;
}

bool WarehouseLogicManager::TryAddIngredient(const std::string& resourceId, double value, double& addedAmount) {
    Slot& slot = _slots.at(resourceId);
    const bool fits = slot.Stock->TryAdd(value, addedAmount);
    // Graded before the event, so a listener that asks for the tier gets the new one.
    Grade(slot);
    OnSlotStoredValueChanged.Invoke({resourceId, addedAmount});
    return fits;
}

bool WarehouseLogicManager::TryWithdrawIngredient(const std::string& resourceId, double neededValue,
                                                  DynamicIngredientsContainerSingleLogic& cargo) {
    Slot& slot = _slots.at(resourceId);
    double taken = 0;
    double loaded = 0;
    const bool enough = slot.Stock->TryWithdraw(neededValue, taken);
    // The slot gives up the exact amount while the cargo gets whole units, halves going to the
    // even neighbour: 2.5 loads 2 and 3.5 loads 4. `loaded` is not looked at, so the amount asked
    // for has to fit the cargo.
    cargo.TryAdd(resourceId, RoundHalfToEven(taken), loaded);
    Grade(slot);
    // Reports the exact amount that left the slot, not the rounded one.
    OnSlotStoredValueChanged.Invoke({resourceId, -taken});
    return enough;
}

bool WarehouseLogicManager::TryWithdrawIngredient(const IngredientResourceInfo& needed,
                                                  DynamicIngredientsContainerSingleLogic& cargo) {
    return TryWithdrawIngredient(needed.Id, needed.Value, cargo);
}

void WarehouseLogicManager::CheatClear() {
    for (auto& [id, slot] : _slots) {
        slot.Stock->Clear();
    }
}

Engine::Routine WarehouseLogicManager::DebugFillIngredients() {
    // Scaled by frame time: a frame of 0.02 seconds adds 0.2 to each slot. The routine captures
    // `this`, so it must not outlive the manager.
    return EveryFrame([this](float deltaTime) {
        for (auto& [id, slot] : _slots) {
            double added = 0;
            slot.Stock->TryAdd(DebugFillPerSecond * deltaTime, added);
        }
    });
}

void WarehouseLogicManager::Grade(Slot& slot) const {
    using enum WarehouseSlotSufficiencyTier;
    // While the kitchen uses nothing this is infinite for any stock, and not a number, so Empty, for none.
    const double minutes = slot.Stock->StoredValue() / _income->AverageSingleIngredientResourceDepletionPerMinute();
    // With a use of 20 a minute, a stock of 10 lasts 0.5 minutes and is Profit, 8 lasts 0.4 and is
    // Enough, 2 lasts 0.1 and is NotEnough, and 0 is Empty.
    if (minutes >= EnoughMinutes) {
        slot.Tier = minutes >= ProfitMinutes ? Profit : Enough;
    } else {
        slot.Tier = minutes > EmptyMinutes ? NotEnough : Empty;
    }
}

} // namespace Game::FeaturesLogic
