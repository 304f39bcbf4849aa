/*
 * Writes a quest's sentence and its progress text. For the sentence, the visit hands the trigger
 * to the overload for its kind, which picks a row and fills it with a number or with names that
 * are looked up in turn. The progress comes from the quest's data and target, and asks of the
 * trigger only whether it counts an amount. A new kind of trigger therefore needs an overload in
 * the visitor and, if its numbers grow large, a place in the amount check.
 */
#include "ui/labels/labels_helper.h"

#include "core/serialization/visit_kind.h"
#include "definitions/definitions_holder.h"
#include "logic/quests/quest_logic_processor.h"
#include "profile/quest_data.h"
#include "services/formatting/scientific_notation.h"
#include "services/game_state/game_state_controller.h"
#include "services/localization/localization_manager.h"
#include "ui/labels/name_of.h"

namespace Ui::LabelsHelper {
namespace {

using namespace Definitions;

// Made afresh for each description. It holds references only, so it must not outlive what it was
// given.
struct QuestDescriptions {
    using Text = std::string;

    // This kind and the next three have nothing to fill in, so a plain lookup does.
    Text operator()(const EnterGameQuestTriggerDef&) const { return Label("Quest_EnterGame"); }
    Text operator()(const ServeClientsQuestTriggerDef&) const { return Label("Quest_ServeClients"); }
    Text operator()(const CompleteTakeawayOrdersQuestTriggerDef&) const {
        return Label("Quest_CompleteTakeawayOrders");
    }
    Text operator()(const UpgradeManagersQuestTriggerDef&) const { return Label("Quest_UpgradeManagers"); }

    Text operator()(const UnlockCookQuestTriggerDef& trigger) const {
        return Numbered("Quest_UnlockCook", trigger.CookIndex);
    }
    Text operator()(const UpgradeCookQuestTriggerDef& trigger) const {
        return Numbered("Quest_UpgradeCook", trigger.CookIndex);
    }
    Text operator()(const UnlockCarrierQuestTriggerDef& trigger) const {
        return Numbered("Quest_UnlockCarrier", trigger.CarrierIndex);
    }
    Text operator()(const UpgradeCarrierQuestTriggerDef& trigger) const {
        return Numbered("Quest_UpgradeCarrier", trigger.CarrierIndex);
    }
    // The type's name is part of the key and the number is the only argument, so each transport
    // type has a sentence of its own.
    Text operator()(const UnlockTransportQuestTriggerDef& trigger) const {
        return Numbered("Quest_UnlockTransport_" + NameOf(trigger.TransportType), trigger.TransportIndex);
    }
    Text operator()(const UpgradeTransportQuestTriggerDef& trigger) const {
        return Numbered("Quest_UpgradeTransport_" + NameOf(trigger.TransportType), trigger.TransportIndex);
    }

    // The trigger's type picks the sentence, and the currency id gives the name that goes into it.
    Text operator()(const CurrencyQuestTriggerDef& trigger) const {
        return WithObject(GetQuestCurrencyNameKey(NameOf(trigger.Type)), GetCurrencyNameKey(trigger.CurrencyId));
    }
    Text operator()(const SoftByIncomeAmountQuestTriggerDef& trigger) const {
        // This trigger brings no currency id, so the soft currency of the current game part is
        // named. The same quest can thus read differently in another part.
        const std::string& soft = State.GetCurrentGamePartDefs().GamePartCommon.CurrencyIdSoft;
        return WithObject(GetQuestCurrencyNameKey(NameOf(trigger.Type)), GetCurrencyNameKey(soft));
    }
    Text operator()(const MineIngredientResourceQuestTriggerDef& trigger) const {
        return WithObject("Quest_MineResource", GetIngredientResourceNameKey(trigger.IngredientResourceId));
    }
    Text operator()(const UpgradeFridgeSlotQuestTriggerDef& trigger) const {
        return WithObject("Quest_UpgradeFridgeSlot", GetFridgeSlotNameKey(trigger.FridgeSlotIngredientResourceId));
    }
    // `Named` keeps the name in its plain form; a row ending in "_Object" would not be looked for.
    Text operator()(const UnlockRecipeQuestTriggerDef& trigger) const {
        return Named("Quest_UnlockRecipe", GetRecipeNameKey(trigger.RecipeId));
    }
    // Only the manager's name is filled in; the level isn't passed to the sentence.
    Text operator()(const UpgradeManagerToLevelQuestTriggerDef& trigger) const {
        return WithObject("Quest_UpgradeManagerToLevel", GetManagerNameKey(trigger.ManagerId));
    }
    Text operator()(const UnlockProductionPointQuestTriggerDef& trigger) const {
        return Named("Quest_UnlockProductionPoint", GetProductionPointNameKey(trigger.ProductionPointId));
    }

    Text operator()(const UpgradeProductionPointAnyStatQuestTriggerDef& trigger) const {
        // The point's id isn't read in this case, so it needn't hold anything.
        if (trigger.AnyProductionPoint) {
            return Label("Quest_UpgradeProductionPointAnyStat_Any");
        }
        return Named("Quest_UpgradeProductionPointAnyStat", GetProductionPointNameKey(trigger.ProductionPointId));
    }
    Text operator()(const UpgradeProductionPointStatQuestTriggerDef& trigger) const {
        const std::string key = "Quest_UpgradeProductionPointStat_" + NameOf(trigger.UpgradeType);
        const std::string stat = GetProductionPointStatNameKey(trigger.Stat);
        // The "_Any" row takes the stat alone, the other row the stat and the point.
        if (trigger.AnyProductionPoint) {
            return WithObject(key + "_Any", stat);
        }
        // The order of the arguments is part of the row's format: the stat is {0} and the point
        // {1}. Only the stat takes the object form.
        return Localization.GetLabelFormat(key, ObjectForm(stat),
                                           Label(GetProductionPointNameKey(trigger.ProductionPointId)));
    }

    Text Label(std::string_view key) const { return Localization.GetLabel(key); }
    // Indexes count from 0 and players from 1: the cook with index 0 is shown as number 1.
    Text Numbered(std::string_view key, int index) const { return Localization.GetLabelFormat(key, index + 1); }
    Text Named(std::string_view key, std::string_view nameKey) const {
        return Localization.GetLabelFormat(key, Label(nameKey));
    }
    /// For a name that the sentence's verb acts on: Russian gives it another case, and takes it from the row
    /// "<name's key>_Object" where the table has one.
    Text WithObject(std::string_view key, std::string_view nameKey) const {
        return Localization.GetLabelFormat(key, ObjectForm(nameKey));
    }
    Text ObjectForm(std::string_view nameKey) const {
        // "Recipe_Name_Soup" becomes "Recipe_Name_Soup_Object".
        const std::string objectKey = std::string(nameKey) + "_Object";
        // The row is asked for before it is used, and the plain name stands in when there is none.
        // Both branches are views, so no string is copied; `objectKey` lives until the lookup is
        // done.
        return Label(Localization.HasLabel(objectKey) ? std::string_view(objectKey) : nameKey);
    }

    // The two are filled by position, so their order has to match the braces in
    // `GetQuestDescription`.
    const AppSystems::IGameStateController& State;
    const AppSystems::LocalizationManager& Localization;
};

/// Amounts grow large; all other quests count things one by one.
bool CountsAnAmount(const QuestTriggerBaseDef& trigger) {
    // A kind left out of this list gets its progress written as plain whole numbers.
    return dynamic_cast<const CurrencyQuestTriggerDef*>(&trigger) != nullptr ||
           dynamic_cast<const MineIngredientResourceQuestTriggerDef*>(&trigger) != nullptr ||
           dynamic_cast<const SoftByIncomeAmountQuestTriggerDef*>(&trigger) != nullptr;
}

} // namespace

std::string GetQuestDescription(const AppSystems::IGameStateController& gameStateController,
                                const AppSystems::LocalizationManager& localization,
                                const Game::FeaturesLogic::IQuestLogicProcessor& questLogicProcessor) {
    return Core::VisitKind(questLogicProcessor.QuestTriggerBaseDef(),
                           QuestDescriptions{gameStateController, localization});
}

std::string GetClampedQuestProgressString(const AppSystems::LocalizationManager& /*localization*/,
                                          const Game::FeaturesLogic::IQuestLogicProcessor& questLogicProcessor) {
    const auto& data = questLogicProcessor.QuestData();
    const double target = questLogicProcessor.GetTargetValue();
    // A value of 7 against a target of 5 shows as 5. The cut comes before the offset is added, so
    // both are still on the same scale.
    const double value = std::min(data.Value, target);
    if (CountsAnAmount(questLogicProcessor.QuestTriggerBaseDef())) {
        using AppSystems::ScientificNotation::ShowPossession;
        return ShowPossession(value) + "/" + ShowPossession(target);
    }
    // The offset moves both sides alike: value 2, target 5 and offset 10 give "12/15". The format
    // rounds to whole numbers.
    return fmt::format("{:.0f}/{:.0f}", value + data.ValueOffset, target + data.ValueOffset);
}

} // namespace Ui::LabelsHelper
