/*
 * Declares the controller that keeps one game part together across level changes. Objects and
 * logic of the part live as long as it does, while the level and the scene name are replaced by
 * each reload. The raw pointers are filled by Init, which must therefore run before anything else.
 */
#pragma once

#include "app/game_state/level_initializer_main.h"
#include "core/coroutines/process_aggregator.h"
#include "engine/base/lifetime.h"
#include "services/game_state/game_part_controller.h"

namespace Game::FeaturesView {
class CameraController;
class GameScreensController;
} // namespace Game::FeaturesView
namespace Game::HardTutorials {
class HardTutorialController;
}
namespace Ui {
class UnlockUiManager;
class ViewBuilderManager;
} // namespace Ui

namespace AppSystems {

class MainGamePartContext;
struct GameContext;
struct LaunchSettings;

/// The restaurant game: its context, its tutorial, the logic that outlasts a level, and the level with its scene.
class MainGamePartController final : public IGamePartController {
public:
    void Init() override;
    // Leaves the level's scene loaded; ProcessUnload removes it afterwards.
    void Uninit() override;
    Engine::Routine ProcessLoad() override;
    Engine::Routine ProcessUnload() override;
    // Queues the reload and returns before it is done.
    void ReloadCurrentLevel() override;
    void OpenLobby();

    // Valid after Init; before that the pointer is null.
    MainGamePartContext& GamePartContext() const { return *_partContext; }

private:
    void RegisterLogicManagers();
    Engine::Routine ProcessReloadCurrentLevel();
    Engine::Routine LoadLevelScene(std::string name);
    Engine::Routine UnloadCurrentScene();
    void InstallLevel();

    GameContext* _context = nullptr;
    LaunchSettings* _launchSettings = nullptr;
    Ui::ViewBuilderManager* _viewBuilder = nullptr;
    Ui::UnlockUiManager* _unlockUi = nullptr;
    Game::FeaturesView::GameScreensController* _screens = nullptr;
    Game::FeaturesView::CameraController* _camera = nullptr;
    MainGamePartContext* _partContext = nullptr;
    // Like the part context, owned by `_objects` and merely pointed to here.
    Game::HardTutorials::HardTutorialController* _hardTutorial = nullptr;

    // Declared before the logic and the level, so it is destroyed after them.
    Core::BoundObjects _objects{Core::DependencyScope::Game()};
    ManagerGroup<IGameLogicManager> _logic;
    // Null until the first level is installed. During a reload it still holds the old level,
    // already stopped.
    std::unique_ptr<LevelInitializerMain> _level;
    /// Empty while none is loaded.
    std::string _levelScene;
    /// Alive while a level reload runs.
    Engine::Token _reloading;
    Core::Owned<Core::ProcessAggregator> _processes;
};

} // namespace AppSystems
