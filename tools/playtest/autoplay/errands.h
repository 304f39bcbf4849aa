#pragma once

#include "definitions/quests_defs.h"

namespace Playtest {

/// Does one thing that takes no coins: claims a prize, climbs a rank, trains a manager or sees to a takeaway order.
/// False when there is none to do.
bool RunAnErrand();

/// What the quests in the lobby ask for.
std::vector<const Definitions::QuestTriggerBaseDef*> OpenGoals();

template <class Goal>
const Goal* FindOpenGoal() {
    for (const auto* goal : OpenGoals()) {
        if (const auto* found = dynamic_cast<const Goal*>(goal)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Playtest
