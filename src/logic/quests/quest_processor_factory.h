#pragma once

#include "logic/quests/quest_logic_processor.h"

namespace Game::FeaturesLogic {

/// The processor for the quest's kind of trigger, already listening. Throws for a quest without a trigger, or one
/// that names a cook, carrier or vehicle that the level lacks.
std::shared_ptr<IQuestLogicProcessor> CreateQuestProcessor(const Quest& quest);

} // namespace Game::FeaturesLogic
