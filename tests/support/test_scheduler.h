#pragma once

#include "core/coroutines/coroutine_manager.h"
#include "core/coroutines/process_aggregator.h"
#include "core/events/subscribe_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/time/time_provider.h"

namespace Testing {

/// A frame clock that the test turns by hand.
class ManualTimeProvider : public Core::ITimeProvider {
public:
    float DeltaTime() const override { return _frameSeconds * TimeScale; }
    float UnscaledDeltaTime() const override { return _frameSeconds; }
    float FixedDeltaTime() const override { return _frameSeconds; }

    void Tick(int frames = 1, float frameSeconds = 0.1f) {
        _frameSeconds = frameSeconds;
        for (int frame = 0; frame < frames; ++frame) {
            OnUpdate.Invoke();
        }
    }

    float TimeScale = 1;

private:
    float _frameSeconds = 0;
};

/// A running scheduler on the given clock, bound with the two aggregators as the application binds them. When it goes
/// it clears the scopes. A coroutine's error leaves the tick.
class TestScheduler {
public:
    explicit TestScheduler(Core::ITimeProvider& clock) {
        Coroutines.SetTimeProvider(&clock);
        Coroutines.InitManager();
        auto& scope = Core::DependencyScope::Application();
        scope.Bind(&clock);
        scope.Bind(&Coroutines);
        scope.BindTransient<Core::ProcessAggregator>(std::ref(Coroutines));
        scope.BindTransient<Core::GameSubscribeAggregator>();
    }

    ~TestScheduler() { Core::DependencyScope::Clear(); }

    Core::CoroutineManager Coroutines;
};

} // namespace Testing
