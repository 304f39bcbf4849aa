#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "core/coroutines/waits.h"

#include <variant>

namespace Core {

class ITimeProvider;

/// Runs one routine, a step per tick, and waits for whatever its steps yield. Every yield costs at least one tick,
/// even when the wait is over at once.
class EnumeratorCoroutineProcessor final : public ICoroutineProcessor {
public:
    EnumeratorCoroutineProcessor(const ITimeProvider& timeProvider, Engine::Routine enumerator);

    CoroutineState State() const { return _state; }
    bool IsCompleted() const override { return _state == CoroutineState::Completed; }
    const std::any& Result() const override { return _result; }

    void Update() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    void SetDebugId(std::string id) override { _debugId = std::move(id); }
    std::string ToString() const override;

    /// Frees a completed routine and its locals, though handles remain. Not while one of its steps runs.
    void ReleaseRoutine();

    GameEvent<CoroutineState> OnStateChange;

private:
    struct Level;
    struct Nested {
        std::unique_ptr<Level> Inner;
        std::function<void(const std::any&)> TrySetResult;
    };
    using Wait = std::variant<std::monostate, CoroutineSystemWaitForSecondsOrUntil, Engine::WaitUntil,
                              std::shared_ptr<const Engine::AsyncOperation>, Nested>;

    /// A routine, the outermost or a nested one, and what it waits for.
    struct Level {
        Engine::Routine Enumerator;
        Wait Waiting;
    };

    void SetState(CoroutineState state);
    /// False once the level's routine has ended.
    bool Tick(Level& level);
    /// False once the wait is over.
    bool KeepWaiting(Wait& wait);
    bool CountDown(CoroutineSystemWaitForSecondsOrUntil& wait) const;
    Wait WaitFor(Engine::Routine::Yielded& yielded);
    Wait WaitForValue(std::any& value);

    CoroutineState _state = CoroutineState::NotStarted;
    std::any _result;
    Level _root;
    const ITimeProvider& _timeProvider;
    std::string _debugId;
};

} // namespace Core
