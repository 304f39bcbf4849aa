#pragma once

#include "core/errors/exception_processor.h"
#include "core/events/game_event.h"
#include "engine/base/exception.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace Core {

/// A failure of error handling itself.
class ErrorHandlerSystemException : public Engine::Exception {
public:
    using Exception::Exception;
};

/// Where every error that escapes ends up. It takes them one at a time through its processors, by ascending priority.
class ErrorHandler {
public:
    /// Without a priority it gets the number of processors so far. No two may share one.
    void RegisterProcessor(std::shared_ptr<IExceptionProcessor> processor, std::optional<int> priority = {});

    /// Null if there is none.
    template <typename T>
    T* GetProcessor() const {
        for (const auto& [priority, processor] : _processors) {
            if (auto* match = dynamic_cast<T*>(processor.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Never throws.
    void Process(std::exception_ptr error);
    /// Drops the waiting errors, but not the one in process.
    void ClearQueue() { _processingQueue.clear(); }
    /// Whether any error has come so far.
    bool ExceptionsProcessed() const { return _exceptionsProcessed; }

    GameEvent<std::exception_ptr> OnErrorProcessStarted;
    GameEvent<std::exception_ptr> OnErrorProcessFinished;

private:
    using Chain = std::map<int, std::shared_ptr<IExceptionProcessor>>;

    void StartProcessing();
    void ContinueAt(Chain::const_iterator next);
    void Attempt(const std::function<void()>& work);
    void BecomeIdle();

    Chain _processors;
    std::deque<std::exception_ptr> _processingQueue;
    std::optional<std::exception_ptr> _exceptionInProcess;
    /// One processor's turn: a report that comes twice, or after the turn was given up, is ignored.
    Engine::Lifetime _turn;
    bool _exceptionsProcessed = false;
};

} // namespace Core
