/*
 * Serves widgets from pools keyed by name and leaves the pooling itself to the pool manager.
 * `UiFactory` checks whether a pool exists, registers a missing one and then asks for an item.
 * Registration takes the pool's settings from the template and adds the shared container.
 */
#include "core/ui/strata_view_creator.h"

#include "core/pools/pool_manager.h"
#include "core/pools/scenic_poolable_object.h"
#include "core/ui/widget_base.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "engine/scene/template_node.h"

namespace Core {
namespace {

// Searches the root's component list first, so that the template is built only if it carries
// settings. Without them the pool gets default settings.
PoolSettings PoolSettingsOf(const Engine::Template& source) {
    for (const Engine::TemplateComponent& component : source.Root().Components) {
        if (*component.Type->Type == typeid(UiViewSettings)) {
            return source.Build()->GetComponent<UiViewSettings>().Settings();
        }
    }
    return {};
}

} // namespace

NERILO_REGISTER_COMPONENT(UiViewSettings)

StrataViewCreator::StrataViewCreator(PoolManager& poolManager, Engine::Object& poolContainer)
    : _poolManager(poolManager), _poolContainer(&poolContainer) {
    poolContainer.SetActive(false);
}

bool StrataViewCreator::ExistScenicPool(std::string_view name) const {
    return _poolManager.ExistPool(name);
}

WidgetBase& StrataViewCreator::GetItemFromScenicPool(std::string_view name) {
    return _poolManager.GetItemFromPool<WidgetBase>(name);
}

void StrataViewCreator::RegisterViewCreator(std::string_view name, Engine::Asset<Engine::Template> source) {
    _poolManager.CreatePool(std::string(name), {PoolSettingsOf(*source), source, _poolContainer});
}

void StrataViewCreator::DisposeItem(WidgetBase& view) {
    ScenicPoolableObject::DisposeAny(view.GetObject());
}

} // namespace Core
