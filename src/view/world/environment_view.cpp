/*
 * Shows the scenery that belongs to the current global level and tints the shared buildings to
 * suit it. All of this happens in Init, which reads the level once, so nothing here follows a
 * later change of level.
 */
#include "view/world/environment_view.h"

#include "core/injection/dependency_scope.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/component_registry.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "view/world/main_level_scene_installer.h"

namespace Game::FeaturesView {

namespace {

void TintModels(const std::vector<Engine::Handle<Engine::Object>>& roots, Engine::Color tint) {
    for (const auto& root : roots) {
        for (auto* model : root->FindComponentsInChildren<Engine::ModelRenderer>(true)) {
            model->SetTint(tint);
        }
    }
}

} // namespace

void EnvironmentView::LightBuildingsFor(const EnvironmentContainer& scenery) const {
    TintModels(_indoors, scenery.IndoorLight);
    TintModels(_outdoors, scenery.OutdoorLight);
}

void EnvironmentViewController::Init() {
    const auto& scope = Core::DependencyScope::Game();
    const int index = scope.Resolve<FeaturesLogic::GlobalLevelLogicManager>().GlobalLevelIndex();
    const EnvironmentView& view = scope.Resolve<MainLevelSceneInstaller>().EnvironmentView();
    const auto& sceneries = view.EnvironmentContainers();

    // All are switched off first, so it doesn't matter which of them the scene was saved with.
    for (const EnvironmentContainer& scenery : sceneries) {
        scenery.EnvironmentObject->SetActive(false);
    }
    // Matched by the stored index and not by the place in the list, so the list may be in any
    // order. If two share an index, the first is shown.
    const auto current = std::ranges::find(sceneries, index, &EnvironmentContainer::GlobalLevelIndex);
    if (current == sceneries.end()) {
        throw Engine::ContentException("The level scene has no scenery for global level {}", index);
    }
    current->EnvironmentObject->SetActive(true);
    view.LightBuildingsFor(*current);
}

NERILO_REGISTER_COMPONENT(EnvironmentView)

} // namespace Game::FeaturesView
