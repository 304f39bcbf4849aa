#pragma once

#include "app/loader/base_task.h"
#include "core/resources/resource_manager.h"

// The steps of a start, which `ScenesManager::GetPipeline` puts in order. The log names each by its class.
namespace AppSystems::Loader {

/// Starts the publisher SDK, and waits until it knows whether it is online.
class InitBrevantoSdkTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

class SetThreadPriorityTask final : public LoaderTask {
public:
    explicit SetThreadPriorityTask(Engine::Assets::LoadingPriority priority) : _priority(priority) {}
    Engine::Routine Execute(LogicLoaderTasksContext context) override;

private:
    Engine::Assets::LoadingPriority _priority;
};

/// Unloads what the given owners hold, and destroys all pools.
class ClearMemoryTask final : public LoaderTask {
public:
    explicit ClearMemoryTask(std::vector<Core::ResourceOwner> owners) : _owners(std::move(owners)) {}
    Engine::Routine Execute(LogicLoaderTasksContext context) override;

private:
    std::vector<Core::ResourceOwner> _owners;
};

/// Signs in again wherever the player was signed in.
class InitSocialNetworksTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

class LoadLocalizationTask : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

class LoadDefinitionsTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

/// Loads the profile, or makes a new one.
class InitDataTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

/// Asks for the first ad, and does not wait for it.
class InitAdsTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

/// Preloads the packs of the world and the interface.
class LoadResourcesTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;

    /// For lists that come from data: empty and repeated names are dropped.
    template <typename Asset>
    static Engine::Routine PreloadDistinct(const std::vector<std::string>& names, Core::ResourceOwner owner) {
        return Resources().PreloadResourcesAsync<Asset>(Distinct(names), std::move(owner));
    }

private:
    static Core::ResourceManager& Resources();
    static std::vector<std::string> Distinct(const std::vector<std::string>& names);
};

/// Preloads the sounds and starts the music.
class LoadAudioResourcesTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

class LoadGameTask final : public LoaderTask {
public:
    Engine::Routine Execute(LogicLoaderTasksContext context) override;
};

} // namespace AppSystems::Loader
