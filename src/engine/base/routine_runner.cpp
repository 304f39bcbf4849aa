/*
 * Runs routines in turns, each entry holding a stack of nested routines and what the innermost one
 * waits for. `Tick` and `TickEndOfFrame` share one pass and differ in which entries they take.
 * Entries that have finished, failed or lost their owner are removed after the pass.
 */
#include "engine/base/routine_runner.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

#include <list>
#include <vector>

namespace Engine::RoutineRunner {
namespace {

struct Entry {
    Token Owner;
    std::vector<Routine> Stack;
    Routine::Yielded Wait;
};

// A list, so that a step that calls `Start` does not move the entry being run.
std::list<Entry> Entries;

bool IsWaiting(Routine::Yielded& wait) {
    if (auto* timed = std::get_if<WaitForSeconds>(&wait)) {
        // Counts down in scaled time: 0.05 seconds at 0.02 a tick goes on at the third tick.
        timed->Seconds -= Time::DeltaTime();
        return timed->Seconds > 0;
    }
    if (const auto* operation = std::get_if<std::shared_ptr<const AsyncOperation>>(&wait)) {
        return *operation && !(*operation)->IsDone();
    }
    const auto* until = std::get_if<WaitUntil>(&wait);
    // Anything else, a null operation included, does not hold the routine beyond its turn.
    return until != nullptr && !until->Condition();
}

void Step(Entry& entry) {
    // Goes on within the same turn when a routine yields another or ends, so nesting costs no
    // extra tick. The owner is tested again each time, as a step may have ended it.
    while (!entry.Stack.empty() && entry.Owner.IsAlive()) {
        Routine& top = entry.Stack.back();
        if (!top.Advance()) {
            entry.Stack.pop_back();
        } else if (auto* nested = std::get_if<Routine>(&top.Current())) {
            entry.Stack.push_back(std::move(*nested));
        } else {
            entry.Wait = std::move(top.Current());
            return;
        }
    }
}

void TickEntries(bool endOfFrame) {
    for (Entry& entry : Entries) {
        if (!entry.Owner.IsAlive() || std::holds_alternative<WaitForEndOfFrame>(entry.Wait) != endOfFrame) {
            continue;
        }
        const bool succeeded = Log::Guard([&] {
            if (!IsWaiting(entry.Wait)) {
                Step(entry);
            }
        });
        if (!succeeded) {
            // Drops the outer routines too; they do not get to catch the error of a nested one.
            entry.Stack.clear();
        }
    }
    Entries.remove_if([](const Entry& entry) { return entry.Stack.empty() || !entry.Owner.IsAlive(); });
}

} // namespace

void Start(Token owner, Routine routine) {
    Entries.emplace_back(Entry{.Owner = std::move(owner)}).Stack.push_back(std::move(routine));
}

void Tick() {
    TickEntries(false);
}

void TickEndOfFrame() {
    TickEntries(true);
}

void Reset() {
    Entries.clear();
}

} // namespace Engine::RoutineRunner
