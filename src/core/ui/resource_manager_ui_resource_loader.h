/*
 * Answers the interface's template requests by asking the resource manager for a preloaded
 * template of that name.
 */
#pragma once

#include "core/resources/resource_manager.h"
#include "core/ui/view_creator.h"

namespace Core {

/// Takes the interface's templates from the preloaded resources.
class ResourceManagerUiResourceLoader final : public IUiResourcesLoader {
public:
    explicit ResourceManagerUiResourceLoader(const ResourceManager& resources) : _resources(resources) {}

    Engine::Asset<Engine::Template> GetResource(std::string_view name) const override {
        return _resources.LoadResourcePreloaded<Engine::Template>(name);
    }

private:
    // Held by reference, so the manager must outlive this loader.
    const ResourceManager& _resources;
};

} // namespace Core
