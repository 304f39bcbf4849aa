/*
 * Implements the steps of the loading pipeline, each a thin task that calls one or more services.
 * Results pass between steps through shared services and not through return values: the
 * definitions and the profile go into GameContext, and loaded packs go into the resource manager.
 * LoadGameTask builds on both, so it has to come after the steps that fill them. A step that
 * yields holds up the pipeline until its work is done.
 */
#include "app/loader/loader_tasks.h"

#include "app/game_state/game_state_controller.h"
#include "app/loader/resource_owners.h"
#include "brevanto/brevanto_sdk_root.h"
#include "core/pools/pool_manager.h"
#include "core/sound/sound_manager.h"
#include "definitions/definitions_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "generated/resource_map.h"
#include "services/ads/game_ad_manager.h"
#include "services/context/game_context.h"
#include "services/localization/localization_manager.h"
#include "services/publisher/brevanto_sdk_game_manager.h"
#include "services/saving/local_profile_manager.h"
#include "services/social/social_manager.h"
#include "ui/framework/ui_material_manager.h"

namespace AppSystems::Loader {
namespace {

using namespace ResourceOwners;
using Generated::ResourceMap;

// Called from within Execute and not from a constructor, so a task can be made before the services
// it needs are bound.
template <typename Service>
Service& Get() {
    return Core::DependencyScope::Game().Resolve<Service>();
}

} // namespace

Engine::Routine InitBrevantoSdkTask::Execute(LogicLoaderTasksContext /*context*/) {
    auto& sdk = Get<BrevantoSdkGameManager>();
    sdk.StartSdk();
    // Looks once per frame and has no time limit, so loading waits as long as the SDK takes. If it
    // is ready at once, no frame is spent.
    while (!sdk.Root().IsInitialized()) {
        co_yield Engine::NextFrame;
    }
}

Engine::Routine SetThreadPriorityTask::Execute(LogicLoaderTasksContext /*context*/) {
    // Stays in force for the loads that follow, until it is set again.
    Engine::Assets::SetLoadingPriority(_priority);
    co_return;
}

Engine::Routine ClearMemoryTask::Execute(LogicLoaderTasksContext /*context*/) {
    // Just the resources of the listed owners go. The audio is loaded under an owner of its own
    // and stays unless that owner is listed.
    for (const Core::ResourceOwner& owner : _owners) {
        Get<Core::ResourceManager>().UnloadForOwner(owner);
    }
    Get<Core::PoolManager>().DestroyAllPools();
    co_return;
}

Engine::Routine InitSocialNetworksTask::Execute(LogicLoaderTasksContext /*context*/) {
    // Hands on the manager's own routine, so the caller waits for the sign-in attempt itself.
    return Get<SocialManager>().InitAndSilentAuthorize();
}

Engine::Routine LoadLocalizationTask::Execute(LogicLoaderTasksContext /*context*/) {
    return Get<LocalizationManager>().LoadAndReadDictionary();
}

Engine::Routine LoadDefinitionsTask::Execute(LogicLoaderTasksContext /*context*/) {
    Definitions::DefinitionsLoader loader;
    loader.LoadFromResources();
    // GameStateController and the game part read through this pointer without a check, so this
    // step must run before LoadGameTask.
    Get<GameContext>().Defs = loader.Defs();
    co_return;
}

Engine::Routine InitDataTask::Execute(LogicLoaderTasksContext /*context*/) {
    // Read without a check by the game part, just like the definitions.
    Get<GameContext>().Data = Get<ILocalProfileManager>().Load();
    co_return;
}

Engine::Routine InitAdsTask::Execute(LogicLoaderTasksContext /*context*/) {
    // Nothing is awaited here; the pipeline goes on as soon as the call returns.
    Get<GameAdManager>().InitialPreloadAd();
    co_return;
}

Engine::Routine LoadResourcesTask::Execute(LogicLoaderTasksContext /*context*/) {
    Core::ResourceManager& resources = Resources();
    // The packs load one after another. The owner given with each decides which of them
    // ClearMemoryTask later unloads together.
    co_yield resources.PreloadResourcesAsync<Engine::Template>(ResourceMap::PrefabsPack, SceneOwner);
    co_yield resources.PreloadResourcesAsync<Engine::Template>(ResourceMap::VFXPack, SceneOwner);
    co_yield resources.PreloadResourcesAsync<Engine::Sprite>(ResourceMap::SpritesPack, UiOwner);
    co_yield resources.PreloadResourcesAsync<Engine::Template>(ResourceMap::UiPack, UiOwner);
    co_yield resources.PreloadResourcesAsync<Engine::Material>(ResourceMap::MaterialsPack, UiOwner);
    // Comes last, after the materials pack has been loaded.
    co_yield Get<Ui::UiMaterialManager>().InitMaterials();
}

Core::ResourceManager& LoadResourcesTask::Resources() {
    return Get<Core::ResourceManager>();
}

// Drops empty names and repeats and keeps the order of first appearance: "a", "", "b", "a" gives
// "a", "b". The search is linear, which suits short lists.
std::vector<std::string> LoadResourcesTask::Distinct(const std::vector<std::string>& names) {
    std::vector<std::string> distinct;
    for (const std::string& name : names) {
        if (!name.empty() && std::ranges::find(distinct, name) == distinct.end()) {
            distinct.push_back(name);
        }
    }
    return distinct;
}

Engine::Routine LoadAudioResourcesTask::Execute(LogicLoaderTasksContext /*context*/) {
    auto& resources = Get<Core::ResourceManager>();
    auto& sound = Get<Core::SoundManager>();
    sound.InitDefaultVolume();
    co_yield resources.PreloadResourcesAsync<Engine::AudioClip>(ResourceMap::MusicPack, NeverUnloadOwner);
    // Set after the wait above, so the clips it names are already loaded; the interface sounds
    // follow the same order.
    sound.Music().SetPlaylist(ResourceMap::MusicPack);
    co_yield resources.PreloadResourcesAsync<Engine::AudioClip>(ResourceMap::SoundsUiPack, NeverUnloadOwner);
    sound.Ui().SetSounds(ResourceMap::SoundsUiPack);
}

Engine::Routine LoadGameTask::Execute(LogicLoaderTasksContext context) {
    // The start time travels on from here to the session-start event, which reports how long
    // loading took.
    return Get<GameStateController>().LoadGame(context.LoadingStartTime);
}

} // namespace AppSystems::Loader
