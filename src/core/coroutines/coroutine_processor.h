#pragma once

#include "core/events/game_event.h"

#include <boost/describe.hpp>

#include <any>
#include <memory>
#include <string>

namespace Core {

BOOST_DEFINE_ENUM_CLASS(CoroutineState, NotStarted, InProgress, Paused, Completed)

/// A scheduled coroutine, as the one who started it sees it.
class ICoroutineProcessor {
public:
    virtual ~ICoroutineProcessor() = default;

    virtual bool IsCompleted() const = 0;
    /// The plain value that it, or the routine nested in it, yielded last.
    virtual const std::any& Result() const = 0;

    /// One tick.
    virtual void Update() = 0;
    /// No further step is taken, at any depth. A step may stop its own coroutine; it then runs on to its next yield.
    virtual void Stop() = 0;
    /// Both throw when it has completed.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual void SetDebugId(std::string id) = 0;
    virtual std::string ToString() const = 0;

    /// Raised once, however it ends.
    GameEvent<ICoroutineProcessor&> OnComplete;
};

/// Dropping it leaves the coroutine running.
using CoroutineHandle = std::shared_ptr<ICoroutineProcessor>;

} // namespace Core
