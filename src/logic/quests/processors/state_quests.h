/*
 * Follows quests whose value is a fact of the game rather than a sum of events. Each subclass
 * hands Watch a function that reads the fact and the events that may change it, and those events
 * then set the value to a fresh reading. Because nothing is added up, a repeated event or one
 * about another object does no harm to the value. Watch has to run in the constructor, since the
 * default progress calls the stored function soon after.
 */
#pragma once

#include "logic/managers/managers_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/quests/quest_logic_processor.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"

namespace Game::FeaturesLogic {

/// A quest whose value can be read off the game: a level, or 1 for something unlocked and 0 before.
template <class Trigger>
class StateQuestLogicProcessor : public QuestLogicProcessorBase<Trigger> {
public:
    using QuestLogicProcessorBase<Trigger>::QuestLogicProcessorBase;

    void InitializeDefaultProgress() override {
        // An unlock starts with no offset, so something already unlocked gives 1 and meets a
        // target of 1 at once. A level is also taken as the zero of the bar: a cook at level 3
        // with a target of 5 starts at 0 of 2, and level 4 shows 0.5.
        if constexpr (std::is_base_of_v<Definitions::UnlockQuestTriggerBaseDef, Trigger>) {
            this->SetValue(_read());
        } else {
            this->StartFrom(_read());
        }
    }

protected:
    /// The value is what `read` answers, asked again after each of the events.
    void Watch(std::function<double()> read, auto&... events) {
        // Stored first, as the handlers below read it through the member and not through the
        // parameter, which is gone when they run.
        _read = std::move(read);
        (this->Listen(events, [this] { this->SetValue(_read()); }), ...);
    }

private:
    // Empty until Watch is called, and calling an empty std::function throws.
    std::function<double()> _read;
};

class UnlockCookQuestLogicProcessor final : public StateQuestLogicProcessor<Definitions::UnlockCookQuestTriggerDef> {
public:
    explicit UnlockCookQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& upgrades = Resolve<RestaurantLogicManager>().Upgrades();
        // The stored function outlives this constructor. Its capture reaches the object behind
        // `upgrades`, so that name must stay a reference; a local copy would be left dangling. The
        // bool becomes 1 or 0.
        Watch([&] { return upgrades.CheckIsCookUnlocked(QuestTriggerDef().CookIndex); }, upgrades.OnCookUnlocked);
    }
};

class UnlockCarrierQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UnlockCarrierQuestTriggerDef> {
public:
    explicit UnlockCarrierQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& carriers = Resolve<RestaurantLogicManager>().Carriers();
        Watch([&] { return carriers.IsCarrierUnlocked(QuestTriggerDef().CarrierIndex); }, carriers.OnCarrierUnlocked);
    }
};

class UnlockTransportQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UnlockTransportQuestTriggerDef> {
public:
    explicit UnlockTransportQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& transports = Resolve<TransportsLogicManager>();
        auto& vehicle = transports.GetTransportLogic(QuestTriggerDef().TransportType, QuestTriggerDef().TransportIndex);
        // The event covers all transports, so unlocking another vehicle sets the same value again
        // and still announces a change.
        Watch([&] { return vehicle.IsUnlocked(); }, transports.OnTransportUnlocked);
    }
};

class UnlockRecipeQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UnlockRecipeQuestTriggerDef> {
public:
    explicit UnlockRecipeQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& recipes = Resolve<RecipesLogicManager>();
        Watch([&] { return recipes.CheckIsRecipeUnlocked(QuestTriggerDef().RecipeId); }, recipes.OnRecipeUnlocked);
    }
};

class UnlockProductionPointQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UnlockProductionPointQuestTriggerDef> {
public:
    explicit UnlockProductionPointQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& points = Resolve<ProductionPointsLogicManager>();
        Watch([&] { return points.CheckIsProductionPointUnlocked(QuestTriggerDef().ProductionPointId); },
              points.OnProductionPointUnlocked);
    }
};

class UpgradeCookQuestLogicProcessor final : public StateQuestLogicProcessor<Definitions::UpgradeCookQuestTriggerDef> {
public:
    explicit UpgradeCookQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& restaurant = Resolve<RestaurantLogicManager>();
        auto& cook = restaurant.Cooks().GetCookLogic(QuestTriggerDef().CookIndex);
        // The level-up event belongs to this one cook, while the unlock event comes from the
        // restaurant's upgrades. Both are watched so that the level is read again when the cook is
        // unlocked.
        Watch([&] { return cook.Level(); }, restaurant.Upgrades().OnCookUnlocked, cook.OnCookLevelUp);
    }
};

class UpgradeCarrierQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UpgradeCarrierQuestTriggerDef> {
public:
    explicit UpgradeCarrierQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& carriers = Resolve<RestaurantLogicManager>().Carriers();
        auto& carrier = carriers.GetCarrierLogic(QuestTriggerDef().CarrierIndex);
        Watch([&] { return carrier.Level(); }, carriers.OnCarrierUnlocked, carrier.OnCarrierLevelUp);
    }
};

class UpgradeTransportQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UpgradeTransportQuestTriggerDef> {
public:
    explicit UpgradeTransportQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& transports = Resolve<TransportsLogicManager>();
        auto& vehicle = transports.GetTransportLogic(QuestTriggerDef().TransportType, QuestTriggerDef().TransportIndex);
        Watch([&] { return vehicle.Level(); }, transports.OnTransportUnlocked, vehicle.OnLevelUp);
    }
};

class UpgradeFridgeSlotQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UpgradeFridgeSlotQuestTriggerDef> {
public:
    explicit UpgradeFridgeSlotQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& fridges = Resolve<RestaurantLogicManager>().Fridges();
        // A slot is found by its ingredient. Its level is read again when a production point is
        // unlocked as well, not just on a slot's own level-up.
        Watch([&] { return fridges.GetFridgeSlotLevel(QuestTriggerDef().FridgeSlotIngredientResourceId); },
              fridges.OnFridgeSlotLevelUp, Resolve<ProductionPointsLogicManager>().OnProductionPointUnlocked);
    }
};

/// A manager who is not hired counts as level 1.
class UpgradeManagerToLevelQuestLogicProcessor final
    : public StateQuestLogicProcessor<Definitions::UpgradeManagerToLevelQuestTriggerDef> {
public:
    explicit UpgradeManagerToLevelQuestLogicProcessor(const Quest& quest) : StateQuestLogicProcessor(quest) {
        auto& managers = Resolve<ManagersLogicManager>();
        // The floor of 1 also fixes where the bar begins: from 1 to a target of 5 there are 4
        // steps, so level 3 shows 0.5. Without it, a reading of 0 would make 5 steps.
        Watch([&] { return std::max(managers.GetManagerLevel(QuestTriggerDef().ManagerId), 1); },
              managers.OnManagerUpgraded);
    }
};

} // namespace Game::FeaturesLogic
