/*
 * Records the point a line has reached in the profile's tutorial data and then has the profile
 * saved.
 */
#include "tutorial/hard_tutorial_logic.h"

#include "core/injection/dependency_scope.h"
#include "definitions/constants_defs.h"
#include "profile/main_game_part_data.h"
#include "services/context/game_part_context.h"
#include "services/saving/save_trigger_manager.h"
#include "services/time/time_manager.h"

namespace Game::HardTutorials {

HardTutorialLogic::HardTutorialLogic() {
    Core::DependencyScope::Game().Inject(_gamePartContext, _saveTriggerManager, _timer);
}

void HardTutorialLogic::SavePoint(const std::string& lineId, const std::string& pointId) {
    FeaturesData::HardTutorialData& data = _gamePartContext->Data().HardTutorial;
    // A later point overwrites the earlier one, so a line has a single point to resume from.
    data.LineSavePoints[lineId] = pointId;
    // Intermediate points get no timestamp; the time stored is that of finishing the line.
    if (pointId == Definitions::HardTutorialLines::FinishPointId) {
        data.SavePointTimestamps[lineId] = _timer->ScenicScaledTimestampMs();
    }
    _saveTriggerManager->SaveData();
}

} // namespace Game::HardTutorials
