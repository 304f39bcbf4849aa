#include "view/world/environment_view.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "view/world/main_level_scene_installer.h"

namespace Game::FeaturesView {

void EnvironmentViewController::Init() {
    const auto& scope = Core::DependencyScope::Game();
    const int index = scope.Resolve<FeaturesLogic::GlobalLevelLogicManager>().GlobalLevelIndex();
    const auto& sceneries = scope.Resolve<MainLevelSceneInstaller>().EnvironmentView().EnvironmentContainers();

    for (const EnvironmentContainer& scenery : sceneries) {
        scenery.EnvironmentObject->SetActive(false);
    }
    const auto current = std::ranges::find(sceneries, index, &EnvironmentContainer::GlobalLevelIndex);
    if (current == sceneries.end()) {
        throw Engine::ContentException("The level scene has no scenery for global level {}", index);
    }
    current->EnvironmentObject->SetActive(true);
}

NERILO_REGISTER_COMPONENT(EnvironmentView)

} // namespace Game::FeaturesView
