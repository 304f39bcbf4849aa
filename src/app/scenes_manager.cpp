#include "app/scenes_manager.h"

#include "app/game_process.h"
#include "app/loader/loader_tasks.h"
#include "app/loader/resource_owners.h"
#include "core/coroutines/coroutine_manager.h"
#include "core/errors/error_handler.h"
#include "core/injection/dependency_scope.h"
#include "core/purchases/purchases_manager.h"
#include "engine/base/deferred_release.h"
#include "engine/scene/template.h"
#include "generated/resource_map.h"
#include "services/saving/save_trigger_manager.h"
#include "ui/framework/ui_layers.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/screens/system/screen_dev_login_panel.h"
#include "ui/screens/system/screen_loader.h"

namespace AppSystems {

using namespace Loader;
using Engine::Assets::LoadingPriority;

Pipeline ScenesManager::GetPipeline() {
    Pipeline tasks;
    tasks.push_back(std::make_unique<InitBrevantoSdkTask>());
    tasks.push_back(std::make_unique<SetThreadPriorityTask>(LoadingPriority::High));
    tasks.push_back(std::make_unique<ClearMemoryTask>(std::vector{ResourceOwners::UiOwner}));
    tasks.push_back(std::make_unique<InitSocialNetworksTask>());
    tasks.push_back(std::make_unique<LoadLocalizationTask>());
    tasks.push_back(std::make_unique<LoadDefinitionsTask>());
    tasks.push_back(std::make_unique<InitDataTask>());
    tasks.push_back(std::make_unique<InitAdsTask>());
    tasks.push_back(std::make_unique<LoadResourcesTask>());
    tasks.push_back(std::make_unique<LoadAudioResourcesTask>());
    tasks.push_back(std::make_unique<LoadGameTask>());
    tasks.push_back(std::make_unique<SetThreadPriorityTask>(LoadingPriority::Normal));
    return tasks;
}

void ScenesManager::Init() {
    Core::DependencyScope::Application().Inject(_process, _coroutines, _resources, _errors, _viewBuilder);
}

void ScenesManager::Uninit() {
    _running.Renew();
}

void ScenesManager::SwitchToDevLogin() {
    AfterLoadingSystemUi(
        [this] { _viewBuilder->ShowScreenDevLoginPanel(std::bind_front(&ScenesManager::SwitchToGame, this)); });
}

void ScenesManager::SwitchToReleaseGame() {
    AfterLoadingSystemUi([this] { SwitchToGame({}); });
}

void ScenesManager::AfterLoadingSystemUi(std::function<void()> next) {
    // A failure here is fatal, since the error dialog is among what is being loaded.
    _coroutines->StartCoroutine(_running.GetToken(), LoadSystemUi(std::move(next)), Core::CoroutineOrder::Default,
                                std::bind_front(&GameProcess::Fail, _process));
}

Engine::Routine ScenesManager::LoadSystemUi(std::function<void()> next) {
    co_yield _resources->PreloadResourcesAsync<Engine::Template>(Generated::ResourceMap::SystemUiPack,
                                                                 ResourceOwners::NeverUnloadOwner);
    next();
}

void ScenesManager::SwitchToGame(LaunchSettings settings) {
    _launchSettings = std::move(settings);
    Core::DependencyScope::Application().Bind(&_launchSettings);

    Engine::ReleaseAtFrameEnd(std::exchange(_loader, std::make_unique<LogicLoader>(GetPipeline())));
    ShowLoaderScreen();
    _loader->OnFailed.Subscribe(_running.GetToken(), std::bind_front(&ScenesManager::HandleLoadFailed, this));
    _loader->Start();
}

void ScenesManager::ShowLoaderScreen() {
    using Ui::ScreenLoader;
    const Engine::Handle<ScreenLoader> screen = _viewBuilder->ShowScreenLoader([this] {
        _viewBuilder->CloseScreen(_viewBuilder->TryGetViewOfType<ScreenLoader>(Ui::UiLayers::Loader));
        Core::Logger::For<ScenesManager>().Debug("The loader is closed");
    });
    const Engine::Token shown = screen.GetToken();
    _loader->OnProgress.Subscribe(shown, std::bind_front(&ScreenLoader::NotifyRealProgress, screen));
    _loader->OnVersionKnown.Subscribe(shown, std::bind_front(&ScreenLoader::SetVersion, screen));
    _loader->OnHintsKnown.Subscribe(shown, std::bind_front(&ScreenLoader::SetHints, screen));
    _loader->OnFinished.Subscribe(shown, [screen] { screen->NotifyFinishedAllTasks(false); });
    _loader->OnFailed.Subscribe(shown, [screen](const std::exception_ptr&) { screen->NotifyFinishedAllTasks(true); });
}

void ScenesManager::HandleLoadFailed(const std::exception_ptr& error) {
    // The profile may be a newer version's, and a save would drop all of it that this one does not know.
    Core::DependencyScope::Application().Resolve<SaveTriggerManager>().RevertAndStop();
    // With nothing saved, a purchase must wait in the store.
    Core::DependencyScope::Application().Resolve<Core::PurchasesManager>().SetDeliveryCondition([] { return false; });
    const std::exception_ptr inner = Engine::InnerOf(error);
    _errors->Process(inner ? inner : error);
}

} // namespace AppSystems
