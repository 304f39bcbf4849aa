/*
 * Puts localized text on the label that shares the component's object. The lookup runs once, in
 * OnCreated, so a table loaded or a language chosen later does not change a label already filled.
 */
#include "services/localization/localization_resolver.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/label.h"
#include "services/localization/localization_manager.h"

namespace AppSystems {

NERILO_REGISTER_COMPONENT(LocalizationResolver)

void LocalizationResolver::OnCreated() {
    const auto& localization = Core::DependencyScope::Game().Resolve<LocalizationManager>();
    GetObject().GetComponent<Engine::Label>().SetText(localization.GetLabel(_localizationKey));
}

void LocalizationResolver::ShowKey() const {
    GetObject().GetComponent<Engine::Label>().SetText(_localizationKey);
}

} // namespace AppSystems
