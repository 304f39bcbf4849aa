/*
 * Runs the main game part: Init binds its context and tutorials, ProcessLoad starts the logic that
 * outlasts a level, and a reload routine swaps one level and its scene for the next. The first
 * level goes through that same routine, with nothing to remove. On the way out Uninit comes first
 * and ProcessUnload then removes the scene that is left. The old level object is kept through a
 * swap until its successor exists.
 */
#include "app/game_state/main_game_part_controller.h"

#include "engine/base/deferred_release.h"
#include "engine/scene/scenes.h"
#include "logic/ad_placements/dynamic_ad_placements_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "logic/statistics/game_statistics_logic_manager.h"
#include "profile/game_data.h"
#include "services/context/game_context.h"
#include "services/context/launch_settings.h"
#include "services/context/main_game_part_context.h"
#include "tutorial/hard_tutorial_controller.h"
#include "tutorial/hard_tutorial_logic.h"
#include "tutorial/soft/soft_tutorial_controller.h"
#include "tutorial/soft/tutorial_pointer_controller.h"
#include "ui/framework/unlock_ui_manager.h"
#include "ui/framework/view_builder_manager.h"
#include "view/camera/camera_controller.h"
#include "view/world/game_screens_controller.h"
#include "view/world/main_level_scene_installer.h"

namespace AppSystems {

using namespace Game::FeaturesLogic;
using namespace Game::FeaturesView;
using namespace Game::HardTutorials;

namespace {

// Delay, in frames, between the opening of the lobby and clicks on the world being allowed.
constexpr int FramesBeforeWorldClicks = 5;

// A scene operation keeps its failure in a field, so this turns it into an exception for the
// waiting routine. The pointer is taken by value, which keeps the operation alive across the
// yield.
Engine::Routine Await(std::shared_ptr<Engine::SceneOperation> operation) {
    co_yield operation;
    if (operation->Error) {
        std::rethrow_exception(operation->Error);
    }
}

} // namespace

void MainGamePartController::Init() {
    Core::DependencyScope::Game().Inject(_context, _launchSettings, _viewBuilder, _unlockUi, _screens, _camera,
                                         _processes);
    // Reads through Defs and Data, so the definitions and the profile have to be loaded before
    // Init.
    _partContext = &_objects.Add<MainGamePartContext>(_context->Defs->MainGame, _context->Data->Main);
    _objects.Bind<IGamePartContext>(*_partContext);
    _objects.Add<HardTutorialLogic>();
    // Both tutorial controllers share this one pointer, so it is made before them.
    auto& pointer = _objects.Add<TutorialPointerController>();
    _hardTutorial = &_objects.Add<HardTutorialController>(pointer);
    _objects.Add<SoftTutorialController>(pointer);
    _objects.Bind<ITutorialState>(*_hardTutorial);
}

void MainGamePartController::Uninit() {
    // Stops the routines first, so that a reload under way does not go on to install a level into
    // a part that is being taken down.
    _processes->Uninit();
    _hardTutorial->CancelCurrentTutorial();
    _logic.Uninit();
    // Null when the part is stopped before its first level was installed.
    if (_level) {
        _level->Uninit();
    }
    _objects.UnbindAll();
}

void MainGamePartController::RegisterLogicManagers() {
    const auto& levels = _logic.Add<GlobalLevelLogicManager>();
    // Takes a function and not a number, so that it gets the index of the moment at which it asks.
    // The reference stays valid because the group holds both managers.
    _logic.Add<DynamicAdPlacementsManager>([&levels] { return levels.GlobalLevelIndex(); });
    _logic.Add<LootBoxesLogicManager>();
    _logic.Add<RewardsLogicManager>();
    _logic.Add<GameStatisticsLogicManager>();
}

Engine::Routine MainGamePartController::ProcessLoad() {
    if (_launchSettings->SkipTutorial) {
        co_yield _hardTutorial->SkipTutorialCoroutine();
    }
    // Comes after the skip above, because the tags are worked out from the state of the tutorial.
    _unlockUi->CalculateUnlockedUiTags(*_hardTutorial);
    RegisterLogicManagers();
    _logic.Init();
    co_yield ProcessReloadCurrentLevel();
}

Engine::Routine MainGamePartController::ProcessUnload() {
    return UnloadCurrentScene();
}

void MainGamePartController::ReloadCurrentLevel() {
    _processes->RegisterCoroutine(ProcessReloadCurrentLevel());
}

Engine::Routine MainGamePartController::ProcessReloadCurrentLevel() {
    // Lets one reload run at a time. With three requested, the first to pass makes the token alive
    // and the others wait; when it ends, the next to wake takes the token and the last waits on.
    // There is no yield between this check and the assignment below, so two cannot pass together.
    while (_reloading.IsAlive()) {
        co_yield Engine::NextFrame;
    }
    // Ends with the routine, whether it finishes, throws or is stopped. The routine may be freed after this
    // controller, so it must not write to it on its way out.
    const Engine::Lifetime reload;
    _reloading = reload.GetToken();
    _viewBuilder->CloseAllDialogsAndScreens();
    // A copy, because it is needed again after the yields below.
    const std::string scene =
        Core::DependencyScope::Game().Resolve<GlobalLevelLogicManager>().CurrentLevelDef().SceneName;
    if (_level) {
        _level->Uninit();
    }
    co_yield UnloadCurrentScene();
    co_yield LoadLevelScene(scene);
    InstallLevel();
    OpenLobby();
    _processes->FireOnNextFrame([this] { _camera->SetInteractiveClickAllowed(true); }, FramesBeforeWorldClicks);
}

Engine::Routine MainGamePartController::LoadLevelScene(std::string name) {
    co_yield Await(Engine::Scenes::LoadAsync(name, Engine::LoadSceneMode::Additive));
    // Set after the load has succeeded. If that throws, the name stays empty and a later unload
    // has nothing to do.
    _levelScene = name;
    Engine::Scenes::SetActiveScene(name);
}

Engine::Routine MainGamePartController::UnloadCurrentScene() {
    if (!_levelScene.empty()) {
        // The exchange clears the name before the wait, so a second call does not unload the same
        // scene again.
        co_yield Await(Engine::Scenes::UnloadAsync(std::exchange(_levelScene, {})));
    }
}

void MainGamePartController::OpenLobby() {
    _screens->OpenLobby();
}

void MainGamePartController::InstallLevel() {
    // Resolved anew for each level, after its scene has loaded, and applied at once so that the
    // level does not begin with the old camera settings.
    _camera->SetData(Core::DependencyScope::Game().Resolve<MainLevelSceneInstaller>().MainMapCameraSettingsProvider());
    _camera->SetToCurrentSettingsImmediate(true);
    // Kept until now, because the part's managers point at the old level's until they are given the new ones.
    Engine::ReleaseAtFrameEnd(std::exchange(_level, std::make_unique<LevelInitializerMain>()));
    _level->InitializeLevel();
    // Raised when logic and views have started, but before the reload routine opens the lobby.
    OnLevelInitialized.Invoke();
}

} // namespace AppSystems
