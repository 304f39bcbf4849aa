/*
 * Waits for the engine's log to report an exception and passes its text on to the error handler
 * one step later, outside the log call. The listening lasts from Init to Uninit.
 */
#include "app/errors/unhandled_exception_manager.h"

#include "core/errors/error_handler.h"

namespace AppSystems {

void UnhandledExceptionManager::Init() {
    _subscriptions.ListenGameEvent(Engine::Log::OnMessage(), this, &UnhandledExceptionManager::HandleLog);
}

void UnhandledExceptionManager::Uninit() {
    _subscriptions.ClearSubscriptions();
    _processes.Uninit();
}

void UnhandledExceptionManager::HandleLog(const std::string& condition, const std::string& stackTrace,
                                          Engine::LogType type) {
    // The stored text is also the flag. It is not cleared again, so a second exception changes
    // nothing, even one logged before Report has run.
    if (type == Engine::LogType::Exception && !_storedMessage) {
        _storedMessage = condition + "\n" + stackTrace;
        // Not from here: the engine is in the middle of whatever threw.
        _processes.FireOnNextFrame([this] { Report(); }, 0);
    }
}

void UnhandledExceptionManager::Report() {
    // Asked now and not in HandleLog, because an exception may have reached the handler in
    // between.
    if (!_errors.ExceptionsProcessed()) {
        _errors.Process(std::make_exception_ptr(UnhandledExceptionWrapperException(*_storedMessage)));
    }
}

} // namespace AppSystems
