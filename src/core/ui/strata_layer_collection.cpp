/*
 * Builds one stretched canvas object for each layer name, in the order given, and finds it again
 * by name. `Init` must run before `GetRoot` can find a layer.
 */
#include "core/ui/strata_layer_collection.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"

namespace Core {

NERILO_REGISTER_COMPONENT(InputBlocker)
NERILO_REGISTER_COMPONENT(StrataLayerCollection)

void StrataLayerCollection::Init(std::span<const std::string_view> layers) {
    for (const std::string_view layer : layers) {
        Engine::Object& root = Engine::Object::Create<Engine::RectTransform>(std::string(layer), &GetObject());
        root.SetLayer(Engine::Layer::UI);
        Engine::RectTransform::Of(root).Stretch();
        root.AddComponent<Engine::Canvas>();
        _orderSettings.push_back({std::string(layer), &root});
    }
    // The sorting layers carry the same names in the same order, so a canvas can be assigned to
    // one by its layer's name.
    Engine::Canvas::SetSortingLayers({layers.begin(), layers.end()});
}

Engine::Object* StrataLayerCollection::GetRoot(std::string_view layer) const {
    const auto settings = std::ranges::find(_orderSettings, layer, &DrawOrderSettings::Layer);
    return settings != _orderSettings.end() ? settings->Root.Get() : nullptr;
}

} // namespace Core
