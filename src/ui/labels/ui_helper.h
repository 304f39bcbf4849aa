#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace AppSystems {
class IGamePartContext;
class IGameStateController;
} // namespace AppSystems
namespace Definitions {
struct DefinitionsHolder;
struct IManagerBonusDef;
struct QuestTriggerBaseDef;
} // namespace Definitions
namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

/// The names of the sprites that stand for the game's things, and a little geometry.
namespace Ui::UiHelper {

const std::string& GetButtonSpriteNameForCurrency(const Definitions::DefinitionsHolder& defs,
                                                  const std::string& currencyId);
const std::string& GetResourceSpriteNameForIngredientResource(const AppSystems::IGamePartContext& gamePartContext,
                                                              const std::string& ingredientResourceId);
std::string GetQuestIconResource(const AppSystems::IGameStateController& gameStateController,
                                 const Definitions::QuestTriggerBaseDef& questTriggerBaseDef);
/// The small icons on a manager's card.
std::vector<std::string> GetManagerBonusIconResource(const AppSystems::IGameStateController& gameStateController,
                                                     const Definitions::IManagerBonusDef& managerBonusDef);

void SetGraphicAlpha(Engine::Graphic& graphic, float alpha);
/// In world space.
Engine::Vector3 GetRectCenter(const Engine::RectTransform& rectTransform);
/// The scroll position that brings an item of a list into view.
float GetVerticalNormalizedPositionInParent(const Engine::RectTransform& targetRect);

} // namespace Ui::UiHelper
