/*
 * Plays timed changes as chains of segments. `Start` puts a shared state into `Playing`, which
 * keeps it going without its handle, and the handle's setters write straight into that state. Each
 * `Tick` moves the states' clocks on, applies eased shares and runs callbacks. Ending a tween only
 * marks it; `Tick` removes the marked ones after its loop, so callbacks may start or kill tweens
 * while it runs.
 */
#include "engine/animation/tween.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

#include <numbers>

namespace Engine {

struct Tween::State : AsyncOperation {
    struct Segment {
        // The segment's own target, which after `Then` can differ from the tween's. When it is
        // gone, the segment changes nothing but still takes its time.
        Token Alive;
        float Seconds = 0;
        Ease Curve = Ease::OutQuad;
        // Empty for a pause, which `Show` then passes over.
        std::function<Tweens::Apply()> Begin;
        Tweens::Apply Apply;
    };

    bool IsDone() const override { return Ended || !TargetAlive.IsAlive() || !IdAlive.IsAlive(); }
    bool Has(TweenKey key) const { return !IsDone() && (Target == key || Id == key); }

    // Time left over from the delay counts towards the first segment: with a delay of 0.5 and
    // steps of 0.3 the clock goes -0.2, then 0.1, and play begins at 0.1. `Started` is moved out
    // before its call, so it runs once, not once a lap.
    void Advance(float seconds) {
        Clock += seconds;
        if (Clock < 0) {
            return;
        }
        Call(std::exchange(Started, nullptr));
        const bool finished = PlayUpToClock();
        Call(Updated);
        if (finished && !IsDone()) {
            Finish(true);
        }
    }

    // Carries spare time from segment to segment: with lengths 0.2 and 0.5 and the clock at 0.3,
    // the first is shown at 1 and the second at 0.1 / 0.5 = 0.2. Returns true only when the last
    // lap has ended. What a segment applies may end the tween, hence the check in each round.
    bool PlayUpToClock() {
        while (!IsDone()) {
            Segment& segment = Segments[Current];
            // A segment of no length fails this test, so the division never has a zero below it.
            if (Clock < segment.Seconds) {
                Show(segment, Clock / segment.Seconds);
                return false;
            }
            Show(segment, 1);
            Clock -= segment.Seconds;
            if (++Current == Segments.size()) {
                Current = 0;
                // Tested before the count goes down. A count of -1 is never 1 and is not lowered,
                // so such a tween keeps looping.
                const bool lastLap = Loops == 1;
                if (Loops > 0) {
                    --Loops;
                }
                // One lap at most in a frame, or a loop of no length would never let go.
                return lastLap;
            }
        }
        return false;
    }

    void Show(Segment& segment, float share) const {
        if (segment.Begin && segment.Alive.IsAlive() && !IsDone()) {
            // Made at the first showing and kept for later laps. A chained segment thus reads its
            // start value after the ones before it have finished, and each lap starts from the
            // same value.
            if (!segment.Apply) {
                segment.Apply = segment.Begin();
            }
            segment.Apply(Evaluate(segment.Curve, share));
        }
    }

    void Finish(bool withCallbacks) {
        // Set before the callback runs, so that the callback already sees the tween as done and
        // cannot complete it again.
        Ended = true;
        if (const auto callback = std::exchange(Completed, nullptr); callback && withCallbacks) {
            callback();
        }
    }

    void Call(const std::function<void()>& callback) const {
        if (callback && !IsDone()) {
            callback();
        }
    }

    TweenKey Target;
    TweenKey Id;
    Token TargetAlive;
    Token IdAlive = Token::Forever();
    std::vector<Segment> Segments;
    std::size_t Current = 0;
    /// Seconds into the current segment; below 0 during the delay.
    float Clock = 0;
    int Loops = 1;
    bool Unscaled = false;
    bool Ended = false;
    std::function<void()> Started;
    std::function<void()> Updated;
    std::function<void()> Completed;
};

// Reaches the first segment only; those added by `Then` keep their own ease.
const Tween& Tween::SetEase(Ease ease) const {
    _state->Segments.front().Curve = ease;
    return *this;
}

// Overwrites the clock, so a call during play also drops the time already spent in the current
// segment. Later laps do not repeat the delay.
const Tween& Tween::SetDelay(float seconds) const {
    _state->Clock = -seconds;
    return *this;
}

const Tween& Tween::SetLoops(int count) const {
    _state->Loops = count;
    return *this;
}

const Tween& Tween::SetUnscaled() const {
    _state->Unscaled = true;
    return *this;
}

const Tween& Tween::SetId(TweenKey id, Token alive) const {
    _state->Id = id;
    _state->IdAlive = std::move(alive);
    return *this;
}

const Tween& Tween::Then(const Tween& next) const {
    // The delay of `next` lives in its clock, which is not taken over, so it becomes a pause in
    // front of its segments. It must be set before this call.
    if (next._state->Clock < 0) {
        ThenWait(-next._state->Clock);
    }
    std::ranges::move(next._state->Segments, std::back_inserter(_state->Segments));
    // Its state is still in `Playing` with segments that have been moved from, and must not be
    // played.
    next.Kill();
    return *this;
}

const Tween& Tween::ThenWait(float seconds) const {
    _state->Segments.push_back({.Seconds = seconds});
    return *this;
}

const Tween& Tween::OnStart(std::function<void()> callback) const {
    _state->Started = std::move(callback);
    return *this;
}

const Tween& Tween::OnUpdate(std::function<void()> callback) const {
    _state->Updated = std::move(callback);
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    _state->Completed = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && !_state->IsDone();
}

void Tween::Kill() const {
    if (_state) {
        _state->Ended = true;
    }
}

void Tween::Complete(bool withCallbacks) const {
    if (!IsActive() || _state->Loops < 0) {
        return;
    }
    // Keeps the state alive should a callback let go of this handle.
    const auto state = _state;
    // Finishes the current lap only, since further laps would end at the same values. Segments not
    // yet begun are begun here, in order, so each starts from where the last one ended.
    for (std::size_t index = state->Current; index < state->Segments.size(); ++index) {
        state->Show(state->Segments[index], 1);
    }
    state->Finish(withCallbacks);
}

Tween::operator std::shared_ptr<const AsyncOperation>() const {
    return _state;
}

namespace Tweens {
namespace {

std::vector<std::shared_ptr<Tween::State>> Playing;

/// `nudge` gets each change of the swing, so punches that overlap add up and still come to rest where they began.
Tween Punch(Transform& transform, float seconds, int vibrato, float elasticity, std::function<void(float)> nudge) {
    // Counts half waves, at least one out and one back: a `vibrato` of 10 over 0.45 seconds gives
    // 4.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
    const auto begin = [=]() -> Apply {
        return [=, last = 0.0f](float share) mutable {
            const float wave = std::sin(share * swings * std::numbers::pi_v<float>) * (1 - share);
            const float swing = wave < 0 ? wave * elasticity : wave;
            // Swings of 0.6 and then 0.5 give nudges of 0.6 and -0.1. The wave is 0 at a share of
            // 1, so the nudges of a full lap cancel out.
            nudge(swing - std::exchange(last, swing));
        };
    };
    // The wave has its own decay; the default ease would distort its timing.
    return Start(transform, seconds, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Start(const TweenTarget& target, float seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<Tween::State>();
    state->Target = state->Id = target.Key;
    state->TargetAlive = target.Alive;
    state->Segments.push_back({.Alive = target.Alive, .Seconds = seconds, .Begin = std::move(begin)});
    return Tween(Playing.emplace_back(std::move(state)));
}

Tween Wait(const TweenTarget& target, float seconds) {
    return Start(target, seconds, nullptr);
}

Tween Move(Transform& transform, Vector3 end, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween Scale(Transform& transform, Vector3 end, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween RotateBy(Transform& transform, Vector3 degrees, float seconds) {
    return Start(transform, seconds, [&transform, degrees]() -> Apply {
        return [&transform, degrees, from = transform.LocalRotation()](float share) {
            // Scales the angles instead of blending towards a final rotation, as 360 degrees would
            // end where it began and show no movement.
            transform.SetLocalRotation(from * FromEuler(degrees * share));
        };
    });
}

Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, seconds, vibrato, elasticity, [&transform, punch](float change) {
        transform.SetLocalScale(transform.LocalScale() + punch * change);
    });
}

Tween PunchRotation(Transform& transform, Vector3 degrees, float seconds, int vibrato, float elasticity) {
    return Punch(transform, seconds, vibrato, elasticity, [&transform, degrees](float change) {
        // Rounding errors would otherwise build up, as each step multiplies the result of the
        // last.
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * FromEuler(degrees * change)));
    });
}

void Kill(TweenKey key) {
    for (const auto& state : Playing) {
        state->Ended = state->Ended || state->Has(key);
    }
}

void Complete(TweenKey key, bool withCallbacks) {
    // Not those that the callbacks start.
    for (std::size_t index = 0, count = Playing.size(); index < count; ++index) {
        if (Playing[index]->Has(key)) {
            Tween(Playing[index]).Complete(withCallbacks);
        }
    }
}

bool IsTweening(TweenKey key) {
    return std::ranges::any_of(Playing, [key](const auto& state) { return state->Has(key); });
}

void KillAll() {
    for (const auto& state : Playing) {
        state->Ended = true;
    }
}

void Tick() {
    // The count is fixed first, so tweens started during this turn take their first step in the
    // next. `state` refers to the shared object, not to the list's slot, and survives growth of
    // the list.
    for (std::size_t index = 0, count = Playing.size(); index < count; ++index) {
        Tween::State& state = *Playing[index];
        const float seconds = state.Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (!state.IsDone() && !Log::Guard([&] { state.Advance(seconds); })) {
            state.Ended = true;
        }
    }
    std::erase_if(Playing, [](const auto& state) { return state->IsDone(); });
}

void Reset() {
    // Handles can outlive the list; the mark makes them report that they are inactive.
    KillAll();
    Playing.clear();
}

} // namespace Tweens
} // namespace Engine
