/*
 * Finds sprite names for currencies, ingredients, quests and manager bonuses, and does some
 * rectangle arithmetic. Quest and bonus icons are chosen by the concrete kind of the definition
 * through Core::VisitKind: many kinds have a fixed name, while those tied to an ingredient or
 * currency read it from the definitions. Ids must exist in the tables they are looked up in, as
 * there is no fallback for a missing one.
 */
#include "ui/labels/ui_helper.h"

#include "core/serialization/visit_kind.h"
#include "definitions/definitions_holder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "services/context/game_part_context.h"
#include "services/game_state/game_state_controller.h"

namespace Ui::UiHelper {
namespace {

using namespace Definitions;

// The reference points into defs, so it is good only as long as they are.
const std::string& IngredientIcon(const IGamePartDefinitions& defs, const std::string& id) {
    return defs.IngredientResources.IngredientResources.at(id).Icon;
}

// The visitor for GetQuestIconResource: overload resolution on the trigger's type picks the icon.
// Results are returned by value because some come from literals and others from the definitions.
struct QuestIcons {
    using Icon = std::string;

    Icon operator()(const EnterGameQuestTriggerDef&) const { return "Icon_Quest_LaunchGame"; }
    Icon operator()(const ServeClientsQuestTriggerDef&) const { return "Icon_Quest_Visitor"; }
    Icon operator()(const CompleteTakeawayOrdersQuestTriggerDef&) const { return "Icon_Quest_Orders"; }
    Icon operator()(const UnlockCookQuestTriggerDef&) const { return "Icon_Quest_NewCook"; }
    Icon operator()(const UpgradeCookQuestTriggerDef&) const { return "Icon_Quest_UpgradeCook"; }
    Icon operator()(const UnlockCarrierQuestTriggerDef&) const { return "Icon_Quest_NewCarrier"; }
    Icon operator()(const UpgradeCarrierQuestTriggerDef&) const { return "Icon_Quest_UpgradeCarrier"; }
    Icon operator()(const UpgradeFridgeSlotQuestTriggerDef&) const { return "Icon_Quest_UpgradeFridge"; }
    Icon operator()(const UnlockRecipeQuestTriggerDef&) const { return "Icon_Quest_NewRecipe"; }
    Icon operator()(const UpgradeManagersQuestTriggerDef&) const { return "Icon_Quest_UpgradeManadger"; }
    Icon operator()(const UpgradeManagerToLevelQuestTriggerDef&) const { return "Icon_Quest_UpgradeManadger"; }
    Icon operator()(const UnlockProductionPointQuestTriggerDef&) const { return "Icon_Quest_NewIsland"; }
    Icon operator()(const UpgradeProductionPointAnyStatQuestTriggerDef&) const { return "Icon_Quest_UpgradeIsland_04"; }

    // Pictures 01 to 03 stand for one stat each; the trigger for any stat has 04.
    Icon operator()(const UpgradeProductionPointStatQuestTriggerDef& trigger) const {
        switch (trigger.Stat) {
        case ProductionPointStat::ProductionCount:
            return "Icon_Quest_UpgradeIsland_01";
        case ProductionPointStat::ProductionCycleDuration:
            return "Icon_Quest_UpgradeIsland_02";
        case ProductionPointStat::StorageCapacity:
            return "Icon_Quest_UpgradeIsland_03";
        }
        // Reached when the stat matches no case above, so a new stat needs its own picture there.
        throw Engine::ArgumentException("questTriggerBaseDef");
    }
    // Anything that is not a ship gets the truck picture; the upgrade trigger below follows the
    // same rule.
    Icon operator()(const UnlockTransportQuestTriggerDef& trigger) const {
        return trigger.TransportType == TransportType::Ship ? "Icon_Quest_NewShip" : "Icon_Quest_NewTruck";
    }
    Icon operator()(const UpgradeTransportQuestTriggerDef& trigger) const {
        return trigger.TransportType == TransportType::Ship ? "Icon_Quest_UpgradeShip" : "Icon_Quest_UpgradeTruck";
    }
    // The id is looked up in the game part that is current at the time of the call, so it must
    // belong to that part.
    Icon operator()(const MineIngredientResourceQuestTriggerDef& trigger) const {
        return IngredientIcon(State.GetCurrentGamePartDefs(), trigger.IngredientResourceId);
    }
    Icon operator()(const CurrencyQuestTriggerDef& trigger) const { return CurrencyIcon(trigger.CurrencyId); }
    // The current game part decides which currency is the soft one; its icon then comes from the
    // shared currency table.
    Icon operator()(const SoftByIncomeAmountQuestTriggerDef&) const {
        return CurrencyIcon(State.GetCurrentGamePartDefs().GamePartCommon.CurrencyIdSoft);
    }

    Icon CurrencyIcon(const std::string& id) const { return State.GameContextDefs().Currencies.Currencies.at(id).Icon; }

    // Not owned. As the only data member, it is what the braces in GetQuestIconResource
    // initialize.
    const AppSystems::IGameStateController& State;
};

} // namespace

const std::string& GetButtonSpriteNameForCurrency(const DefinitionsHolder& defs, const std::string& currencyId) {
    const CurrencyDef& currency = defs.Currencies.Currencies.at(currencyId);
    // A currency without a button picture of its own uses its ordinary icon.
    return currency.IconButton.empty() ? currency.Icon : currency.IconButton;
}

const std::string& GetResourceSpriteNameForIngredientResource(const AppSystems::IGamePartContext& gamePartContext,
                                                              const std::string& ingredientResourceId) {
    return IngredientIcon(gamePartContext.Defs(), ingredientResourceId);
}

std::string GetQuestIconResource(const AppSystems::IGameStateController& gameStateController,
                                 const QuestTriggerBaseDef& questTriggerBaseDef) {
    return Core::VisitKind(questTriggerBaseDef, QuestIcons{gameStateController});
}

std::vector<std::string> GetManagerBonusIconResource(const AppSystems::IGameStateController& gameStateController,
                                                     const IManagerBonusDef& managerBonusDef) {
    using Icons = std::vector<std::string>;
    // Bonuses use the main game's definitions, not those of the current part as quest icons do, so
    // the target production point must be defined there.
    const MainGamePartDef& defs = gameStateController.GameContextDefs().MainGame;
    return Core::VisitKind(
        managerBonusDef,
        Core::Overloaded{[](const ChefManagerBonusDef&) { return Icons{"Icon_Time_Procent", "Icon_Dish_Procent"}; },
                         [](const CoChefManagerBonusDef&) { return Icons{"Icon_Time_Arrow"}; },
                         [&](const ProductionPointManagerBonusDef& bonus) {
                             // Two lookups: the bonus names a production point, and the point
                             // names the ingredient whose icon is shown.
                             const auto& point =
                                 defs.ProductionPoints.ProductionPoints.at(bonus.TargetProductionPointId);
                             return Icons{IngredientIcon(defs, point.ProductionResourceId), "Icon_Time_Arrow"};
                         }});
}

void SetGraphicAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

// The centre is taken in the rectangle's own coordinates at z = 0, then carried out by its
// transform.
Engine::Vector3 GetRectCenter(const Engine::RectTransform& rectTransform) {
    return rectTransform.TransformPoint({rectTransform.LocalRect().Center(), 0});
}

float GetVerticalNormalizedPositionInParent(const Engine::RectTransform& targetRect) {
    const Engine::RectTransform* parent = targetRect.ParentRect();
    // Without a parent of positive height there is nothing to divide by, so the answer is 1, the
    // top of the list.
    if (parent == nullptr || parent->Size().y <= 0) {
        return 1;
    }
    const float parentHeight = parent->Size().y;
    const float y = targetRect.AnchoredPosition().y;
    // An item past the middle of the parent is measured at its lower edge, others at their upper
    // edge. With a parent 1000 high and an item 100 high, y = -200 gives (-200 + 50) / 1000 + 1 =
    // 0.85, and y = -800 gives (-800 - 50) / 1000 + 1 = 0.15.
    const float side = std::abs(y) / parentHeight > 0.5f ? -1 : 1;
    return Engine::Clamp01((y + side * targetRect.Size().y / 2) / parentHeight + 1);
}

} // namespace Ui::UiHelper
