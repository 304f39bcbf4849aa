/*
 * Offers the functions that turn ids, stats, lock reasons and quests into label keys or finished
 * texts. Both come back as plain strings, so the type can't tell them apart. Of the functions
 * declared here, those without a localization manager among their parameters return a key, which
 * the caller still has to look up; those with one return text that is ready to show.
 */
#pragma once

#include "logic/recipes/recipe_logic.h"
#include "services/analytics/quest_analytics_name.h"

#include <string>

namespace AppSystems {
// Declarations are enough for references. A caller that uses the members of these types needs
// their own headers.
class IGameStateController;
class LocalizationManager;
} // namespace AppSystems
namespace Definitions {
// Declared without an underlying type, a scoped enum has int. The definition must agree with that.
enum class ProductionPointStat;
struct IManagerBonusDef;
} // namespace Definitions
namespace Game::FeaturesLogic {
class IQuestLogicProcessor;
class ProductionPointLogic;
// `RecipeLockReason` isn't among these: it is visited as a variant, and its definition comes with
// the includes.
struct UnlockPreviousCarrierLockReason;
struct UnlockPreviousCookLockReason;
struct UnlockPreviousProductionPointLockReason;
struct UnlockPreviousTransportLockReason;
} // namespace Game::FeaturesLogic

/// The label keys of the game's things, and the texts that are put together from them.
namespace Ui::LabelsHelper {

// The key functions join a prefix and an id, and don't check that the table has such a row.
std::string GetCurrencyNameKey(const std::string& currencyId);
std::string GetIngredientResourceNameKey(const std::string& id);
std::string GetRecipeNameKey(const std::string& recipeId);
std::string GetProductionPointNameKey(const std::string& productionPointId);
std::string GetProductionPointStatNameKey(Definitions::ProductionPointStat stat);
/// A key, like the others.
std::string GetProductionPointStatDescription(Definitions::ProductionPointStat stat);
// Takes the id of the slot's resource.
std::string GetFridgeSlotNameKey(const std::string& fridgeSlotResourceId);
std::string GetManagerNameKey(const std::string& managerId);
std::string GetShopBlockNameKey(const std::string& shopBlockId);
std::string GetGlobalLevelNameKey(const std::string& globalLevelId);
// Takes the name of a quest trigger's type, not a currency id.
std::string GetQuestCurrencyNameKey(const std::string& typeName);
/// The key of what a manager with this bonus is in charge of.
std::string GetManagerUpgradeDialogManageTarget(const Definitions::IManagerBonusDef& managerBonusDef);

std::string GetCarrierLockReasonString(const AppSystems::LocalizationManager& localization,
                                       const Game::FeaturesLogic::UnlockPreviousCarrierLockReason& lockReason);
std::string GetCookLockReasonString(const AppSystems::LocalizationManager& localization,
                                    const Game::FeaturesLogic::UnlockPreviousCookLockReason& lockReason);
// Unlike the two above, this one reads the reason: the transport type decides the row.
std::string GetTransportLockReasonString(const AppSystems::LocalizationManager& localization,
                                         const Game::FeaturesLogic::UnlockPreviousTransportLockReason& lockReason);
// Sets the name of the point held by the reason into the sentence.
std::string
GetProductionPointLockReasonString(const AppSystems::LocalizationManager& localization,
                                   const Game::FeaturesLogic::UnlockPreviousProductionPointLockReason& lockReason);
// The reason is one of three kinds: a global level, a production point or another recipe, each
// with a sentence of its own.
std::string GetRecipeLockReasonString(const AppSystems::LocalizationManager& localization,
                                      const Game::FeaturesLogic::RecipeLockReason& lockReason);

std::string GetProductionPointStatValue(const AppSystems::LocalizationManager& localization,
                                        const Game::FeaturesLogic::ProductionPointLogic& pointLogic,
                                        Definitions::ProductionPointStat stat);
// Formatted just as the present value is, so the two can stand side by side.
std::string GetProductionPointNextLevelStatValue(const AppSystems::LocalizationManager& localization,
                                                 const Game::FeaturesLogic::ProductionPointLogic& pointLogic,
                                                 Definitions::ProductionPointStat stat);

// The state controller matters to one kind of quest only, whose currency depends on the current
// game part.
std::string GetQuestDescription(const AppSystems::IGameStateController& gameStateController,
                                const AppSystems::LocalizationManager& localization,
                                const Game::FeaturesLogic::IQuestLogicProcessor& questLogicProcessor);
/// "3/5" or "1.23 K/5 K", never past the target.
std::string GetClampedQuestProgressString(const AppSystems::LocalizationManager& localization,
                                          const Game::FeaturesLogic::IQuestLogicProcessor& questLogicProcessor);
using AppSystems::GetQuestNameForAnalytics;

} // namespace Ui::LabelsHelper
