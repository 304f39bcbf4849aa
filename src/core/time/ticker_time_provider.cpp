/*
 * Passes the engine's time values and frame callbacks on to subscribers, through one shared
 * instance kept by `PersistentComponent`.
 */
#include "core/time/ticker_time_provider.h"

#include "core/tools/persistent_component.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Core {

TickerTimeProvider& TickerTimeProvider::Instance() {
    return PersistentComponent<TickerTimeProvider>(Name);
}

float TickerTimeProvider::DeltaTime() const {
    return Engine::Time::DeltaTime();
}

float TickerTimeProvider::UnscaledDeltaTime() const {
    return Engine::Time::UnscaledDeltaTime();
}

float TickerTimeProvider::FixedDeltaTime() const {
    return Engine::Time::FixedDeltaTime;
}

void TickerTimeProvider::OnFrame() {
    try {
        OnUpdate.Invoke();
    } catch (...) {
        // What an update subscriber throws stops here, unless an `OnError` listener throws in
        // turn.
        if (OnError.HasSubscribers()) {
            OnError.Invoke(std::current_exception());
        } else {
            Engine::Log::ReportException(std::current_exception());
        }
    }
}

void TickerTimeProvider::OnFixedStep() {
    // Unlike in `OnFrame`, an exception from a subscriber goes on to the caller.
    OnFixedUpdate.Invoke();
}

} // namespace Core
