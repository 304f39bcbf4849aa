/*
 * Builds a config of exactly one box by following the box id to its definition and on to its view.
 * The view stays a pointer into the definitions, which must outlive the config.
 */
#include "logic/loot_boxes/loot_box_opening_config.h"

#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "services/context/game_part_context.h"

namespace Game::FeaturesLogic {

DefaultLootBoxOpeningConfig::DefaultLootBoxOpeningConfig(const std::string& lootBoxId,
                                                         std::vector<IRewardInfo> rewards) {
    const auto& defs = Core::DependencyScope::Game().Resolve<AppSystems::IGamePartContext>().Defs().LootBoxes;
    LootBoxes.push_back({std::move(rewards), &defs.LootBoxViews.at(defs.LootBoxes.at(lootBoxId).LootBoxViewId)});
}

} // namespace Game::FeaturesLogic
