#include "tutorial/hard_tutorial_dialog_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/object.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "ui/framework/view_builder_manager.h"

namespace Game::HardTutorials {

void HardTutorialDialogController::Uninit() {
    Core::DependencyScope::Game().Resolve<HardTutorialProxySwapperManager>().SwapBackAll();
    for (const auto& dialog : std::exchange(_dialogs, {})) {
        _viewBuilder.CloseDialog(dialog);
    }
    while (!_managedObjects.empty()) {
        DestroyManagedObject(std::string(_managedObjects.begin()->first));
    }
}

void HardTutorialDialogController::AddManagedObject(const std::string& key, Engine::Object& object) {
    if (!_managedObjects.try_emplace(key, &object).second) {
        throw Engine::ArgumentException("The key '{}' is taken", key);
    }
}

void HardTutorialDialogController::DestroyManagedObject(const std::string& key) {
    if (const Engine::Handle<Engine::Object> object = _managedObjects.at(key)) {
        Engine::Destroy(*object);
    }
    _managedObjects.erase(key);
}

} // namespace Game::HardTutorials
