#pragma once

#include "app/game_state/manager_group.h"
#include "core/coroutines/process_aggregator.h"
#include "core/managers/base_manager.h"
#include "services/game_state/game_part_controller.h"
#include "services/game_state/game_state_controller.h"
#include "services/game_state/logic_managers.h"

namespace AppSystems {

class AnalyticsEventManager;
struct GameContext;

/// Loads the game once the tables and the profile are there: first the global logic, then the game part that the
/// profile names.
class GameStateController final : public Core::BaseManager, public IGameStateController {
public:
    /// `loadStartTime` is the unscaled time at which the loader began.
    Engine::Routine LoadGame(double loadStartTime);

    const Definitions::DefinitionsHolder& GameContextDefs() const override;
    Definitions::GamePartType GamePartType() const override;
    void ReloadCurrentGamePart() override;
    void ReloadLevelForCurrentGamePart() override;

private:
    void Init() override;
    void Uninit() override;
    void StartGlobalLogic();
    Engine::Routine ProcessReloadCurrentGamePart();

    GameContext* _context = nullptr;
    AnalyticsEventManager* _analytics = nullptr;

    ManagerGroup<IGlobalLogicManager> _globalLogic;
    std::unique_ptr<IGamePartController> _gamePart;
    bool _gameWasLoaded = false;
    Core::Owned<Core::ProcessAggregator> _processes;
};

} // namespace AppSystems
