/*
 * Passes errors one at a time along a chain of processors. `Process` queues an error,
 * `StartProcessing` takes the next one when none is in process, and `ContinueAt` hands it to a
 * processor whose report leads to the next. `_exceptionInProcess` marks the handler as busy until
 * `BecomeIdle` clears it.
 */
#include "core/errors/error_handler.h"

#include "core/logging/logger.h"
#include "engine/base/type_name.h"

#include <algorithm>

namespace Core {

void ErrorHandler::RegisterProcessor(std::shared_ptr<IExceptionProcessor> processor, std::optional<int> priority) {
    if (!processor) {
        throw Engine::ArgumentException("processor");
    }
    if (std::ranges::find(_processors, processor, &Chain::value_type::second) != _processors.end()) {
        const IExceptionProcessor& known = *processor;
        throw Engine::ArgumentException("{} already registered", Engine::QualifiedName(typeid(known)));
    }
    // The default key can collide: after a single processor registered with priority 1, the next
    // one without a priority also gets 1 and is refused.
    const int key = priority.value_or(static_cast<int>(_processors.size()));
    if (!_processors.emplace(key, std::move(processor)).second) {
        throw Engine::ArgumentException("The priority {} is taken", key);
    }
}

void ErrorHandler::Process(std::exception_ptr error) {
    _exceptionsProcessed = true;
    _processingQueue.push_back(std::move(error));
    StartProcessing();
}

void ErrorHandler::StartProcessing() {
    // If the processors report at once, the error can be finished when `Attempt` returns, and the
    // loop goes on. If one reports later, the loop ends here and that report calls
    // `StartProcessing` again.
    while (!_exceptionInProcess && !_processingQueue.empty()) {
        _exceptionInProcess = _processingQueue.front();
        _processingQueue.pop_front();
        Attempt([this] {
            OnErrorProcessStarted.Invoke(*_exceptionInProcess);
            ContinueAt(_processors.begin());
        });
    }
}

void ErrorHandler::ContinueAt(Chain::const_iterator next) {
    _turn.Renew();
    if (next == _processors.end()) {
        // Raised while still busy, so an error that a listener passes to `Process` is only queued.
        OnErrorProcessFinished.Invoke(*_exceptionInProcess);
        BecomeIdle();
        return;
    }
    next->second->ProcessException(*_exceptionInProcess, _turn.Guard([this, next](ErroHandlingEventArgs report) {
        // An interrupt jumps to the end of the chain, so the finish event is still raised. A late
        // report runs outside the `Attempt` in `StartProcessing` and needs its own.
        Attempt([&] { ContinueAt(report.Interrupt ? _processors.end() : std::next(next)); });
        StartProcessing();
    }));
}

void ErrorHandler::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        Logger::For<ErrorHandler>().Error(std::current_exception(),
                                          "Checkmate Situation - exception during processing exception");
        // The failed error is given up, and going idle lets the next one be taken.
        BecomeIdle();
    }
}

void ErrorHandler::BecomeIdle() {
    _turn.Renew();
    _exceptionInProcess.reset();
}

} // namespace Core
