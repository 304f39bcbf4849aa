#pragma once

#include "core/pools/pool_settings.h"
#include "core/ui/view_creator.h"
#include "engine/scene/component.h"

namespace Core {

class PoolManager;

/// On the root of a widget's template: how its pool behaves.
class UiViewSettings final : public Engine::Component {
public:
    const PoolSettings& Settings() const { return _settings; }

private:
    PoolSettings _settings;

    NERILO_FIELDS(UiViewSettings, Engine::Component, _settings)
};

/// Keeps the widgets' pools under one container, which it switches off so that nothing parked is drawn or hit.
class StrataViewCreator final : public IViewCreator {
public:
    StrataViewCreator(PoolManager& poolManager, Engine::Object& poolContainer);

    bool ExistScenicPool(std::string_view name) const override;
    WidgetBase& GetItemFromScenicPool(std::string_view name) override;
    void RegisterViewCreator(std::string_view name, Engine::Asset<Engine::Template> source) override;
    void DisposeItem(WidgetBase& view) override;

private:
    PoolManager& _poolManager;
    Engine::Handle<Engine::Object> _poolContainer;
};

} // namespace Core
