#pragma once

#include "engine/assets/assets.h"

namespace Engine {
class Template;
}

namespace Core {

class WidgetBase;

/// Gives the `UiFactory` its templates.
class IUiResourcesLoader {
public:
    virtual ~IUiResourcesLoader() = default;

    virtual Engine::Asset<Engine::Template> GetResource(std::string_view name) const = 0;
};

/// Gives the `UiFactory` its instances, from one pool for each widget name.
class IViewCreator {
public:
    virtual ~IViewCreator() = default;

    virtual bool ExistScenicPool(std::string_view name) const = 0;
    virtual WidgetBase& GetItemFromScenicPool(std::string_view name) = 0;
    virtual void RegisterViewCreator(std::string_view name, Engine::Asset<Engine::Template> source) = 0;
    virtual void DisposeItem(WidgetBase& view) = 0;
};

} // namespace Core
