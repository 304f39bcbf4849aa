#pragma once

#include <string>

namespace AppSystems {
class IGamePartContext;
class SaveTriggerManager;
class TimeManager;
} // namespace AppSystems

namespace Game::HardTutorials {

/// Writes the tutorial's save points, so that an interrupted line resumes and a finished one never runs again.
class HardTutorialLogic {
public:
    HardTutorialLogic();

    /// Saves the profile at once.
    void SavePoint(const std::string& lineId, const std::string& pointId);

private:
    AppSystems::IGamePartContext* _gamePartContext = nullptr;
    AppSystems::SaveTriggerManager* _saveTriggerManager = nullptr;
    AppSystems::TimeManager* _timer = nullptr;
};

} // namespace Game::HardTutorials
