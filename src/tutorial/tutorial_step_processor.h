#pragma once

#include "engine/base/routine.h"

#include <string>

namespace Game::HardTutorials {

/// What the steps of one run or skip of a line know about it.
struct TutorialContext {
    std::string Line;
};

/// Carries out one step of a line. It is made for that step and lives until its routine ends.
class ITutorialStepProcessor {
public:
    virtual ~ITutorialStepProcessor() = default;

    virtual std::string AnalyticsName() const = 0;
    virtual Engine::Routine Process() = 0;
    /// The step's lasting effect alone, for a line that is skipped. Most steps have none.
    virtual Engine::Routine Skip() { co_return; }
};

} // namespace Game::HardTutorials
