#pragma once

#include "core/events/game_event.h"
#include "core/helpers/date_time.h"
#include "services/game_state/logic_managers.h"

#include <string>

namespace AppSystems {
class TimeManager;
struct GameContext;
} // namespace AppSystems

namespace Game::FeaturesLogic {

/// How long the player has had the game, and been in it. All of it is real time.
class GameStatisticsLogicManager final : public AppSystems::IGameLogicManager {
public:
    void Init() override;
    void Uninit() override {}

    /// Since the game part was loaded.
    Core::TimeSpan GetTimeFromSessionStartPassed() const;
    Core::TimeSpan GetTimeFromInstallationPassed() const;
    std::int64_t OnlineTimePassedMs() const;

    /// For a timer whose name ends in ":" and a number of minutes since the installation.
    void HandleTimeFromInstallationPassed(const std::string& timerName);

    Core::GameEvent<int> OnGlobalTimeMinutesPassedFromInstallation;
    Core::GameEvent<> OnOrderFinished;

private:
    AppSystems::GameContext* _context = nullptr;
    AppSystems::TimeManager* _time = nullptr;
    std::int64_t _sessionStartTimestampMs = 0;
};

} // namespace Game::FeaturesLogic
