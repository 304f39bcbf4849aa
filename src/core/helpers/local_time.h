#pragma once

#include "core/helpers/date_time.h"

namespace Core {

/// What the player's wall clock shows at a moment.
DateTime ToLocalTime(DateTime utc);

} // namespace Core
