#pragma once

#include "app/loader/logic_loader.h"
#include "core/managers/base_manager.h"
#include "services/context/launch_settings.h"

namespace Core {
class ErrorHandler;
class ResourceManager;
} // namespace Core

namespace Ui {
class ViewBuilderManager;
}

namespace AppSystems {

class GameProcess;

/// Takes the started application into the game: it loads the system's interface and runs the loader.
class ScenesManager final : public Core::BaseManager {
public:
    /// By way of the developer's start screen.
    void SwitchToDevLogin();
    /// With the default launch settings, whatever a developer has stored.
    void SwitchToReleaseGame();
    void SwitchToGame(LaunchSettings settings);

    static Loader::Pipeline GetPipeline();

private:
    void Init() override;
    void Uninit() override;
    void AfterLoadingSystemUi(std::function<void()> next);
    Engine::Routine LoadSystemUi(std::function<void()> next);
    void ShowLoaderScreen();
    void HandleLoadFailed(const std::exception_ptr& error);

    GameProcess* _process = nullptr;
    Core::CoroutineManager* _coroutines = nullptr;
    Core::ResourceManager* _resources = nullptr;
    Core::ErrorHandler* _errors = nullptr;
    Ui::ViewBuilderManager* _viewBuilder = nullptr;

    LaunchSettings _launchSettings;
    std::unique_ptr<Loader::LogicLoader> _loader;
    Engine::Lifetime _running;
};

} // namespace AppSystems
