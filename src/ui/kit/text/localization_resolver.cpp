/*
 * Looks the key up again whenever the object is enabled, and writes the result to the Label that
 * must share it.
 */
#include "ui/kit/text/localization_resolver.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/label.h"
#include "services/localization/localization_manager.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(LocalizationResolver)

void LocalizationResolver::OnEnabled() {
    // Tools show templates without the game around them.
    const auto* localization = Core::DependencyScope::Game().TryResolve<AppSystems::LocalizationManager>();
    // Without a localization manager the label shows the bare key.
    GetObject().GetComponent<Engine::Label>().SetText(localization != nullptr ? localization->GetLabel(_key) : _key);
}

} // namespace Ui
