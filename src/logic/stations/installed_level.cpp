/*
 * Puts together, at the moment of the call, the main tables, the current global level's definition
 * and the saved level record; the first two are raw pointers that own nothing, while the record
 * comes as a shared pointer.
 */
#include "logic/stations/installed_level.h"

#include "core/injection/dependency_scope.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "profile/main_game_part_data.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

InstalledLevel InstalledLevel::Current() {
    auto& scope = Core::DependencyScope::Game();
    const auto& context = scope.Resolve<AppSystems::MainGamePartContext>();
    return {&context.MainDefs(), &scope.Resolve<GlobalLevelLogicManager>().CurrentLevelDef(),
            context.MainData().CurrentLevel};
}

} // namespace Game::FeaturesLogic
