#pragma once

#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/managers/base_manager.h"
#include "engine/base/exception.h"
#include "engine/base/log.h"

namespace Core {
class ErrorHandler;
}

namespace AppSystems {

/// An error that only the engine's log saw. The message is its text and, on further lines, its trace.
class UnhandledExceptionWrapperException : public Engine::Exception {
public:
    using Exception::Exception;
};

/// Passes the first exception that the engine reports on to the error handler, unless that has had one already.
class UnhandledExceptionManager final : public Core::BaseManager {
public:
    UnhandledExceptionManager(Core::CoroutineManager& coroutines, Core::ErrorHandler& errors)
        : _errors(errors), _processes(coroutines) {}

private:
    void Init() override;
    void Uninit() override;
    void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void Report();

    Core::ErrorHandler& _errors;
    Core::ProcessAggregator _processes;
    Core::GameSubscribeAggregator _subscriptions;
    std::optional<std::string> _storedMessage;
};

} // namespace AppSystems
