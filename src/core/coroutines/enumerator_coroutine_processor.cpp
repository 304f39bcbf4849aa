/*
 * Runs a routine one step per tick and turns what each step yields into a wait that later ticks
 * poll. `Update` ticks the root level, and `Tick` polls that level's wait, advances the routine
 * once the wait is over, and has `WaitFor` convert the new yield. A yielded routine becomes a
 * level owned by its caller's wait, so `KeepWaiting` and `Tick` call each other down to the
 * innermost one. All levels share one `_state` and one `_result`, which is how a stop or a value
 * deep inside reaches the outside.
 */
#include "core/coroutines/enumerator_coroutine_processor.h"

#include "core/coroutines/coroutine_exceptions.h"
#include "core/coroutines/result_extractor.h"
#include "core/helpers/overloaded.h"
#include "core/time/time_provider.h"
#include "engine/base/type_name.h"

namespace Core {
namespace {

using Engine::QualifiedName;
using Operation = std::shared_ptr<const Engine::AsyncOperation>;

} // namespace

// No step runs here. The time provider is kept by reference, so it must stay alive for as long as
// the processor is ticked.
EnumeratorCoroutineProcessor::EnumeratorCoroutineProcessor(const ITimeProvider& timeProvider,
                                                           Engine::Routine enumerator)
    : _root{std::move(enumerator)}, _timeProvider(timeProvider) {}

void EnumeratorCoroutineProcessor::Update() {
    if (_state == CoroutineState::Paused || IsCompleted()) {
        return;
    }
    // A plain assignment, so `OnStateChange` is not raised when the first tick leaves
    // `NotStarted`.
    _state = CoroutineState::InProgress;
    if (!Tick(_root)) {
        // If the last step stopped the coroutine itself, the state is already `Completed` and this
        // does nothing, so `OnComplete` is not raised twice.
        Stop();
    }
}

void EnumeratorCoroutineProcessor::Stop() {
    SetState(CoroutineState::Completed);
}

void EnumeratorCoroutineProcessor::Pause() {
    SetState(CoroutineState::Paused);
}

void EnumeratorCoroutineProcessor::Resume() {
    SetState(CoroutineState::InProgress);
}

std::string EnumeratorCoroutineProcessor::ToString() const {
    return QualifiedName(typeid(*this)) + "  " + _debugId;
}

void EnumeratorCoroutineProcessor::ReleaseRoutine() {
    // Innermost first, since a nested routine may refer to its caller's locals.
    _root.Waiting = {};
    _root.Enumerator = {};
}

// Setting the present state again is a no-op, which makes a repeated `Stop` harmless, while a
// completed coroutine refuses to change to another state.
void EnumeratorCoroutineProcessor::SetState(CoroutineState state) {
    if (state == _state) {
        return;
    }
    if (IsCompleted()) {
        throw CoroutineWrongStateException(_state, state);
    }
    // Stored before the events, so that listeners see the new state and a `Stop` from one of them
    // returns early.
    _state = state;
    OnStateChange.Invoke(state);
    // Tests the argument and not `_state`: if a listener stops the coroutine while it is being
    // paused, the inner call raises `OnComplete` and this outer one must not raise it again.
    if (state == CoroutineState::Completed) {
        OnComplete.Invoke(*this);
    }
}

bool EnumeratorCoroutineProcessor::Tick(Level& level) {
    const bool waits = !std::holds_alternative<std::monostate>(level.Waiting);
    // A nested step may have stopped the coroutine, and torn down what the next step would use.
    if ((waits && KeepWaiting(level.Waiting)) || IsCompleted()) {
        // True also for a stopped coroutine, so that the calling levels do not take it for an
        // ended routine and destroy this level. When a wait is over, the routine advances in the
        // same tick.
        return true;
    }
    if (!level.Enumerator.Advance()) {
        return false;
    }
    // Cleared only after the step, which can thus still read the old value, and before `WaitFor`,
    // which may store a new one. A routine that ends returns above, so its last value remains.
    _result.reset();
    Engine::Routine::Yielded& yielded = level.Enumerator.Current();
    // A step that stopped its own coroutine has its yield ignored; otherwise a yielded routine
    // would still get a first step below.
    if (!std::holds_alternative<std::monostate>(yielded) && !IsCompleted()) {
        level.Waiting = WaitFor(yielded);
        // The first poll belongs to the yielding tick: a nested routine takes its first step now,
        // and a timed wait counts this frame. The answer is ignored, so even a finished wait
        // delays the next step by a tick.
        KeepWaiting(level.Waiting);
    }
    return true;
}

bool EnumeratorCoroutineProcessor::KeepWaiting(Wait& wait) {
    const bool running =
        std::visit(Overloaded{[](std::monostate) { return false; },
                              [&](CoroutineSystemWaitForSecondsOrUntil& timed) { return CountDown(timed); },
                              [](const Engine::WaitUntil& until) { return !until.Condition(); },
                              [](const Operation& operation) { return operation && !operation->IsDone(); },
                              [&](Nested& nested) {
                                  const bool unfinished = Tick(*nested.Inner);
                                  // Offered after the nested routine's final tick too, when
                                  // `_result` still holds its last value. It may be empty, which
                                  // the receiver has to tolerate.
                                  if (nested.TrySetResult) {
                                      nested.TrySetResult(_result);
                                  }
                                  return unfinished;
                              }},
                   wait);
    if (!running) {
        // Also destroys a finished nested level, and its routine with it, before the caller takes
        // its next step.
        wait = std::monostate();
    }
    return running;
}

bool EnumeratorCoroutineProcessor::CountDown(CoroutineSystemWaitForSecondsOrUntil& wait) const {
    // With 1 second and frames of 0.5, the yielding tick leaves 0.5 and the next leaves 0, so the
    // routine advances in that second tick. `Until` is asked only while time is left.
    wait.Seconds -= wait.Unscaled ? _timeProvider.UnscaledDeltaTime() : _timeProvider.DeltaTime();
    return wait.Seconds > 0 && !(wait.Until && wait.Until());
}

auto EnumeratorCoroutineProcessor::WaitFor(Engine::Routine::Yielded& yielded) -> Wait {
    return std::visit(
        Overloaded{[](Engine::Routine& routine) -> Wait { return Nested{std::make_unique<Level>(std::move(routine))}; },
                   [&](std::any& value) { return WaitForValue(value); },
                   [](Engine::WaitForSeconds& wait) -> Wait {
                       throw ScenicYieldInstructionNotSupportedException(
                           QualifiedName(typeid(wait)), QualifiedName(typeid(CoroutineSystemWaitForSeconds)));
                   },
                   [](Engine::WaitForEndOfFrame& wait) -> Wait {
                       throw ScenicYieldInstructionNotSupportedException(QualifiedName(typeid(wait)), "");
                   },
                   [](auto& wait) -> Wait { return std::move(wait); }},
        yielded);
}

auto EnumeratorCoroutineProcessor::WaitForValue(std::any& value) -> Wait {
    if (const auto* wait = std::any_cast<CoroutineSystemWaitForSeconds>(&value)) {
        // A plain timed wait becomes the combined kind with an empty condition, which `CountDown`
        // reads as no early end.
        return CoroutineSystemWaitForSecondsOrUntil(wait->Seconds, nullptr, wait->Unscaled);
    }
    if (auto* wait = std::any_cast<CoroutineSystemWaitForSecondsOrUntil>(&value)) {
        if (!wait->Until) {
            // Only a plain timed wait may do without a condition; this one fails at its first look.
            wait->Until = []() -> bool { throw Engine::ArgumentException("The wait has no condition to wait for"); };
        }
        return std::move(*wait);
    }
    if (auto* request = std::any_cast<ResultRequest>(&value)) {
        // The routine is moved out of the shared pointer, so a copy of the same request cannot run
        // it again.
        return Nested{std::make_unique<Level>(std::move(*request->Enumerator)), std::move(request->TrySetResult)};
    }
    if (value.type() == typeid(CoroutineHandle)) {
        throw UsingCoroutineProcessorInYieldingException();
    }
    // Any other value is a result and not a wait, so the routine goes on in the next tick.
    _result = std::move(value);
    return {};
}

} // namespace Core
