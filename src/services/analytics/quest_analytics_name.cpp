/*
 * Turns a quest's trigger into a snake_case name: a fixed prefix for the kind of trigger, then
 * ids, indices or enum names taken from its fields. GetQuestNameForAnalytics hands the trigger to
 * VisitKind together with QuestNames, whose overloads each build the name for one trigger type.
 * Triggers that differ only in fields not used here share a name.
 */
#include "services/analytics/quest_analytics_name.h"

#include "core/serialization/visit_kind.h"
#include "definitions/quests_defs.h"

#include <boost/describe/enum_to_string.hpp>

namespace AppSystems {
namespace {

using namespace Definitions;

// Gives the enumerator as it is spelled in the code, so renaming one also changes the event names.
// The enum has to be described to Boost.Describe; a value without a described enumerator gives an
// empty text, which leaves that part of the name blank.
const char* NameOf(auto value) {
    return boost::describe::enum_to_string(value, "");
}

// Works for each trigger type that has these two fields. The flag wins over the id, so an id that
// is still filled in is ignored when the flag is set.
template <class Trigger>
std::string PointOf(const Trigger& trigger) {
    return trigger.AnyProductionPoint ? "any" : trigger.ProductionPointId;
}

struct QuestNames {
    using Name = std::string;

    Name operator()(const EnterGameQuestTriggerDef&) const { return "enter_game"; }
    Name operator()(const ServeClientsQuestTriggerDef&) const { return "serve_clients"; }
    Name operator()(const CompleteTakeawayOrdersQuestTriggerDef&) const { return "complete_takeaway_orders"; }
    // Here "any" stands where the next overload puts the manager's id.
    Name operator()(const UpgradeManagersQuestTriggerDef&) const { return "upgrade_manager_any"; }
    Name operator()(const UpgradeManagerToLevelQuestTriggerDef& trigger) const {
        return "upgrade_manager_" + trigger.ManagerId;
    }
    Name operator()(const CurrencyQuestTriggerDef& trigger) const {
        return fmt::format("currency_{}_{}", trigger.CurrencyId, NameOf(trigger.Type));
    }
    Name operator()(const SoftByIncomeAmountQuestTriggerDef& trigger) const {
        return fmt::format("soft_by_income_{}", NameOf(trigger.Type));
    }
    Name operator()(const MineIngredientResourceQuestTriggerDef& trigger) const {
        return "mine_ingredient_resource_" + trigger.IngredientResourceId;
    }
    Name operator()(const UnlockRecipeQuestTriggerDef& trigger) const { return "unlock_recipe_" + trigger.RecipeId; }
    // Indices go in as stored, with no shift to counting from one: CookIndex 0 gives
    // "unlock_cook_0".
    Name operator()(const UnlockCookQuestTriggerDef& trigger) const {
        return fmt::format("unlock_cook_{}", trigger.CookIndex);
    }
    Name operator()(const UpgradeCookQuestTriggerDef& trigger) const {
        return fmt::format("upgrade_cook_{}", trigger.CookIndex);
    }
    Name operator()(const UnlockCarrierQuestTriggerDef& trigger) const {
        return fmt::format("unlock_carrier_{}", trigger.CarrierIndex);
    }
    Name operator()(const UpgradeCarrierQuestTriggerDef& trigger) const {
        return fmt::format("upgrade_carrier_{}", trigger.CarrierIndex);
    }
    Name operator()(const UnlockTransportQuestTriggerDef& trigger) const {
        return fmt::format("unlock_transport_{}_{}", NameOf(trigger.TransportType), trigger.TransportIndex);
    }
    Name operator()(const UpgradeTransportQuestTriggerDef& trigger) const {
        return fmt::format("upgrade_transport_{}_{}", NameOf(trigger.TransportType), trigger.TransportIndex);
    }
    Name operator()(const UpgradeFridgeSlotQuestTriggerDef& trigger) const {
        return "upgrade_fridge_slot_" + trigger.FridgeSlotIngredientResourceId;
    }
    Name operator()(const UnlockProductionPointQuestTriggerDef& trigger) const {
        return "unlock_production_point_" + trigger.ProductionPointId;
    }
    Name operator()(const UpgradeProductionPointAnyStatQuestTriggerDef& trigger) const {
        return "upgrade_production_point_any_stat_" + PointOf(trigger);
    }
    // The point comes first, then the upgrade type and the stat. With AnyProductionPoint set the
    // name starts with "upgrade_production_point_any_", while the overload above puts its point at
    // the end.
    Name operator()(const UpgradeProductionPointStatQuestTriggerDef& trigger) const {
        return fmt::format("upgrade_production_point_{}_{}_{}", PointOf(trigger), NameOf(trigger.UpgradeType),
                           NameOf(trigger.Stat));
    }
};

} // namespace

std::string GetQuestNameForAnalytics(const QuestTriggerBaseDef& trigger) {
    return Core::VisitKind(trigger, QuestNames());
}

} // namespace AppSystems
