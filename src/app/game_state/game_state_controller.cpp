/*
 * Runs the loading and reloading of the game on top of the bound tables and profile. LoadGame
 * starts the global logic once and then goes through the same routine that later reloads use: it
 * takes down the present game part, if there is one, and builds and loads a new one. What is made
 * here is shared with the rest of the game through the Game scope. Init has to come first, because
 * it fills the pointers that the other methods use.
 */
#include "app/game_state/game_state_controller.h"

#include "app/game_state/main_game_part_controller.h"
#include "engine/base/deferred_release.h"
#include "engine/base/time.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/shop/purchases_logic_manager.h"
#include "profile/game_data.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"
#include "tutorial/hard_tutorial_controller.h"
#include "ui/framework/view_builder_manager.h"
#include "view/camera/camera_soft_follow_controller.h"
#include "view/world/game_screens_controller.h"

namespace AppSystems {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;

void GameStateController::Init() {
    DependencyScope::Application().Inject(_context, _analytics, _processes);
}

void GameStateController::Uninit() {
    _processes->Uninit();
    // A line closes its dialogs when it ends, so it must end while the interface is still there.
    if (auto* tutorial = DependencyScope::Game().TryResolve<Game::HardTutorials::HardTutorialController>()) {
        tutorial->CancelCurrentTutorial();
    }
    // Empties the whole scope, including what the global logic and the game part have bound there.
    DependencyScope::Game().UnbindAll();
}

const Definitions::DefinitionsHolder& GameStateController::GameContextDefs() const {
    return *_context->Defs;
}

Definitions::GamePartType GameStateController::GamePartType() const {
    return _context->Data->GamePartType;
}

void GameStateController::StartGlobalLogic() {
    // Each of these is bound and started before the next is made, so the order of the lines is a
    // dependency order. The currencies are also bound under their interface before the purchases
    // manager is constructed.
    _globalLogic.AddStarted<Game::FeaturesView::CameraSoftFollowController>();
    _globalLogic.AddStarted<Game::FeaturesView::GameScreensController>();
    DependencyScope::Game().Bind<ICurrencyLogic>(&_globalLogic.AddStarted<CurrenciesLogicManager>());
    _globalLogic.AddStarted<PurchasesLogicManager>();
}

Engine::Routine GameStateController::LoadGame(double loadStartTime) {
    StartGlobalLogic();
    // Waits for the whole load, so that the time tracked below includes it: begun at 2.0 and done
    // at 7.5, it is reported as 5.5.
    co_yield ProcessReloadCurrentGamePart();

    const auto& wallet = DependencyScope::Game().Resolve<CurrenciesLogicManager>();
    _analytics->TrackSessionStart(wallet.GetValue("Hard"), wallet.GetValue("Soft"),
                                  static_cast<float>(Engine::Time::UnscaledElapsed() - loadStartTime));
}

void GameStateController::ReloadCurrentGamePart() {
    // Hands the routine over and returns; the caller does not wait for the reload.
    _processes->RegisterCoroutine(ProcessReloadCurrentGamePart());
}

void GameStateController::ReloadLevelForCurrentGamePart() {
    if (!_gamePart) {
        throw Engine::InvalidOperationException("There is no level to reload before the game has loaded");
    }
    _gamePart->ReloadCurrentLevel();
}

Engine::Routine GameStateController::ProcessReloadCurrentGamePart() {
    // Empty on the first load, which therefore goes straight to building.
    if (_gamePart) {
        _gamePart->Uninit();
        DependencyScope::Game().Resolve<Ui::ViewBuilderManager>().CloseAllDialogsAndScreens();
        // The part stays bound and alive until this is done, because the routine works on the
        // part's own members.
        co_yield _gamePart->ProcessUnload();
        DependencyScope::Game().Unbind<IGamePartController>();
        Engine::ReleaseAtFrameEnd(std::move(_gamePart));
    }

    RequireMainGamePart();
    _gamePart = std::make_unique<MainGamePartController>();
    _gamePart->Init();
    // Bound before the load starts, so that whatever the load makes can already resolve the part.
    DependencyScope::Game().Bind(_gamePart.get());
    co_yield _gamePart->ProcessLoad();

    // The exchange returns the old value: false on the first load, which raises the event, and
    // true on each later one, which does not.
    if (!std::exchange(_gameWasLoaded, true)) {
        OnGameLoaded.Invoke();
    }
}

} // namespace AppSystems
