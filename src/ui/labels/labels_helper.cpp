/*
 * Makes label keys by putting a fixed prefix before an id, and builds finished texts on top of
 * them. The key functions never touch the table: what they return still has to be looked up. The
 * functions for lock reasons and stats are given the localization and do the lookup themselves.
 * Prefixes and ids have to match the table's rows letter for letter, so a renamed id needs its row
 * renamed too.
 */
#include "ui/labels/labels_helper.h"

#include "core/serialization/visit_kind.h"
#include "definitions/managers_defs.h"
#include "logic/production/production_point_logic.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "services/localization/localization_manager.h"
#include "ui/labels/name_of.h"

namespace Ui::LabelsHelper {
namespace {

using namespace Definitions;
using namespace Game::FeaturesLogic;
using AppSystems::LocalizationManager;

// Both public stat functions end here, so the present value and the next level's are formatted
// alike.
std::string StatValue(const LocalizationManager& localization, const ProductionPointLogic& point,
                      ProductionPointStat stat, bool next) {
    using namespace AppSystems::ScientificNotation;
    // Each case returns, so the throw below is met only by a stat without a case. A new stat needs
    // one here.
    switch (stat) {
    case ProductionPointStat::ProductionCycleDuration:
        // The number is formatted first and then set into a localized row, which leaves the
        // wording of the unit to the table.
        return localization.GetLabelFormat(
            "SecondsFormat", ShowPossession(next ? point.GetNextLevelCycleDuration() : point.GetCycleDuration()));
    case ProductionPointStat::ProductionCount:
        return ShowResourcePossession(next ? point.GetNextLevelProductionCount() : point.GetProductionCount());
    case ProductionPointStat::StorageCapacity:
        return ShowPossession(next ? point.GetNextLevelStorageCapacity() : point.GetStorageCapacity());
    }
    throw Engine::ArgumentException("stat");
}

} // namespace

// An id of "Gold" gives "Currency_Gold".
std::string GetCurrencyNameKey(const std::string& currencyId) {
    return "Currency_" + currencyId;
}

std::string GetIngredientResourceNameKey(const std::string& id) {
    return "IngredientResource_Name_" + id;
}

std::string GetRecipeNameKey(const std::string& recipeId) {
    return "Recipe_Name_" + recipeId;
}

// The lock reasons below and the quest texts build on this key too, so a change of prefix reaches
// them all.
std::string GetProductionPointNameKey(const std::string& productionPointId) {
    return "ProductionPoint_Name_" + productionPointId;
}

// The id is a resource's, yet the row differs from that of `GetIngredientResourceNameKey`: a slot
// has a name of its own.
std::string GetFridgeSlotNameKey(const std::string& fridgeSlotResourceId) {
    return "FridgeSlot_Name_" + fridgeSlotResourceId;
}

std::string GetManagerNameKey(const std::string& managerId) {
    return "Manager_Name_" + managerId;
}

std::string GetShopBlockNameKey(const std::string& shopBlockId) {
    return "ShopBlock_Name_" + shopBlockId;
}

std::string GetGlobalLevelNameKey(const std::string& globalLevelId) {
    return "GlobalLevel_Name_" + globalLevelId;
}

// Leads to a quest's sentence rather than to a currency's name. The quest texts fill that sentence
// with the name from `GetCurrencyNameKey`.
std::string GetQuestCurrencyNameKey(const std::string& typeName) {
    return "Quest_Currency_" + typeName;
}

std::string GetProductionPointStatNameKey(ProductionPointStat stat) {
    return "ProductionPoint_StatName_" + NameOf(stat);
}

// This prefix has no underscore after "ProductionPoint", unlike the one for the stat's name.
std::string GetProductionPointStatDescription(ProductionPointStat stat) {
    return "ProductionPointDescription_" + NameOf(stat);
}

// The cast gives null for any other kind of bonus, and all of those share the cooks' key. A new
// kind gets it too until it has a branch here.
std::string GetManagerUpgradeDialogManageTarget(const IManagerBonusDef& managerBonusDef) {
    const auto* point = dynamic_cast<const ProductionPointManagerBonusDef*>(&managerBonusDef);
    return point != nullptr ? GetProductionPointNameKey(point->TargetProductionPointId) : "TabName_Cooks";
}

// The reason is taken for its type alone; nothing in it changes the text.
std::string GetCarrierLockReasonString(const LocalizationManager& localization,
                                       const UnlockPreviousCarrierLockReason& /*lockReason*/) {
    return localization.GetLabel("Carrier_LockReason_UnlockPrevious");
}

std::string GetCookLockReasonString(const LocalizationManager& localization,
                                    const UnlockPreviousCookLockReason& /*lockReason*/) {
    return localization.GetLabel("Cook_LockReason_UnlockPrevious");
}

// The type's name opens the key, so each transport type has a row of its own.
std::string GetTransportLockReasonString(const LocalizationManager& localization,
                                         const UnlockPreviousTransportLockReason& lockReason) {
    return localization.GetLabel(NameOf(lockReason.TransportType) + "_LockReason_UnlockPrevious");
}

// Two lookups: the point's name comes first, then goes into the sentence as its argument.
std::string GetProductionPointLockReasonString(const LocalizationManager& localization,
                                               const UnlockPreviousProductionPointLockReason& lockReason) {
    return localization.GetLabelFormat("ProductionPoint_LockReason_UnlockPrevious",
                                       localization.GetLabel(GetProductionPointNameKey(lockReason.ProductionPointId)));
}

// One lambda for each kind of reason, and the visit picks by the kind held. A kind that no lambda
// accepts stops the build instead of going unnoticed at run time.
std::string GetRecipeLockReasonString(const LocalizationManager& localization, const RecipeLockReason& lockReason) {
    const auto level = [&](const RequiredGlobalLevelRecipeLockReason& reason) {
        // The level is shown as stored, without the 1 that the quest texts add to an index.
        return localization.GetLabelFormat("Recipe_LockReason_UnlocksOnGlobalLevel", reason.RequiredGlobalLevel);
    };
    const auto point = [&](const RequiredProductionPointsRecipeLockReason& reason) {
        const std::string key = GetProductionPointNameKey(reason.RequiredLockedProductionPointId);
        return localization.GetLabelFormat("Recipe_LockReason_RequiredProductionPoint", localization.GetLabel(key));
    };
    const auto recipe = [&](const RequiredRecipeRecipeLockReason& reason) {
        const std::string key = GetRecipeNameKey(reason.RequiredLockedRecipeId);
        return localization.GetLabelFormat("Recipe_LockReason_RequiredRecipe", localization.GetLabel(key));
    };
    return std::visit(Core::Overloaded{level, point, recipe}, lockReason);
}

std::string GetProductionPointStatValue(const LocalizationManager& localization, const ProductionPointLogic& pointLogic,
                                        ProductionPointStat stat) {
    return StatValue(localization, pointLogic, stat, false);
}

std::string GetProductionPointNextLevelStatValue(const LocalizationManager& localization,
                                                 const ProductionPointLogic& pointLogic, ProductionPointStat stat) {
    return StatValue(localization, pointLogic, stat, true);
}

} // namespace Ui::LabelsHelper
