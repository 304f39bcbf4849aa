#pragma once

#include "engine/base/routine.h"

#include <functional>

namespace Core {

/// Ends in the first tick at which the frames' lengths, that of the yielding tick included, add up to `Seconds`.
struct CoroutineSystemWaitForSeconds {
    explicit CoroutineSystemWaitForSeconds(double seconds, bool unscaled = false)
        : Seconds(seconds), Unscaled(unscaled) {}

    double Seconds;
    bool Unscaled;
};

/// The same, but it ends early once `Until` holds.
struct CoroutineSystemWaitForSecondsOrUntil {
    CoroutineSystemWaitForSecondsOrUntil(double seconds, std::function<bool()> until, bool unscaled = false)
        : Seconds(seconds), Until(std::move(until)), Unscaled(unscaled) {}

    double Seconds;
    std::function<bool()> Until;
    bool Unscaled;
};

} // namespace Core
