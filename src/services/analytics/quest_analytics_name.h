#pragma once

#include <string>

namespace Definitions {
struct QuestTriggerBaseDef;
} // namespace Definitions

namespace AppSystems {

/// What analytics calls a quest with this trigger, such as "upgrade_cook_0".
std::string GetQuestNameForAnalytics(const Definitions::QuestTriggerBaseDef& trigger);

} // namespace AppSystems
