/*
 * Runs routines for an owner and builds the timed waits that they yield. Each routine is wrapped
 * in one that drives its nested routines on a stack, so the engine's runner sees a single flat
 * routine that yields nothing but waits.
 */
#include "brevanto/support/tasks.h"

#include "brevanto/support/logger.h"
#include "engine/base/routine_runner.h"
#include "engine/base/time.h"

namespace Brevanto {

using Engine::Routine;
using Engine::WaitUntil;

namespace {

/// Runs the nested routines itself, so that an error at any depth comes here and not to the engine.
Routine Contain(Routine routine, std::function<void()> onError) {
    std::vector<Routine> stack;
    stack.push_back(std::move(routine));
    try {
        while (!stack.empty()) {
            // A finished routine is popped, and the one that yielded it advances in the same turn.
            if (!stack.back().Advance()) {
                stack.pop_back();
            } else if (auto* nested = std::get_if<Routine>(&stack.back().Current())) {
                stack.push_back(std::move(*nested));
            } else {
                co_yield std::get<WaitUntil>(std::move(stack.back().Current()));
            }
        }
    } catch (const std::exception& error) {
        Logger::LogError("{}", error.what());
        // Called after an error only; a routine that ends normally does not reach it.
        if (onError) {
            onError();
        }
    }
}

} // namespace

void Tasks::Run(Routine routine, std::function<void()> onError) {
    Engine::RoutineRunner::Start(_lifetime.GetToken(), Contain(std::move(routine), std::move(onError)));
}

WaitUntil Delay(double seconds) {
    return WaitAtMost(seconds, [] { return false; });
}

WaitUntil WaitAtMost(double seconds, std::function<bool()> condition) {
    // The deadline is fixed when the wait is made, not when it is yielded.
    return {[end = Engine::Time::UnscaledElapsed() + seconds, condition = std::move(condition)] {
        return Engine::Time::UnscaledElapsed() >= end || condition();
    }};
}

} // namespace Brevanto
