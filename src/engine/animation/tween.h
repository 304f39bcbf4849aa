#pragma once

#include "engine/animation/ease.h"
#include "engine/base/routine.h"
#include "engine/scene/transform.h"

#include <functional>
#include <memory>

namespace Engine {

/// Any object's identity, by which its tweens are killed or completed.
class TweenKey {
public:
    TweenKey() = default;

    template <typename T>
    TweenKey(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            _address = dynamic_cast<const void*>(object);
        } else {
            _address = object;
        }
    }

    bool operator==(const TweenKey&) const = default;

private:
    const void* _address = nullptr;
};

/// What a tween changes or belongs to: a component, or anything else that has `GetToken`. The tween dies with it.
struct TweenTarget {
    template <typename T>
    TweenTarget(const T& target) : Key(&target), Alive(target.GetToken()) {}
    TweenTarget(TweenKey key, Token alive) : Key(key), Alive(std::move(alive)) {}

    TweenKey Key;
    Token Alive;
};

/// Refers to an animation, which plays on whether or not this is kept. A routine may yield it to wait for its end.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// How often it plays, each time from its start values; -1 is for ever.
    const Tween& SetLoops(int count) const;
    const Tween& SetUnscaled() const;
    /// A second key beside the target's. With a component, the tween also dies when that does.
    template <typename T>
    const Tween& SetId(const T* id) const {
        if constexpr (requires { id->GetToken(); }) {
            return SetId(id, id->GetToken());
        } else {
            return SetId(id, Token::Forever());
        }
    }
    const Tween& SetId(TweenKey id, Token alive) const;

    /// Plays `next` when this has ended, as a part of this: its id, loops and callbacks are this tween's.
    const Tween& Then(const Tween& next) const;
    const Tween& ThenWait(float seconds) const;

    /// After the delay.
    const Tween& OnStart(std::function<void()> callback) const;
    const Tween& OnUpdate(std::function<void()> callback) const;
    /// Not called when the tween is killed.
    const Tween& OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void Kill() const;
    /// Jumps to the end. A tween that loops for ever is left alone.
    void Complete(bool withCallbacks = true) const;

    operator std::shared_ptr<const AsyncOperation>() const;

private:
    std::shared_ptr<State> _state;
};

/// Starts tweens. Each takes its first step in the tweens' next turn, and reads its start value then.
namespace Tweens {

using Apply = std::function<void(float share)>;

/// `begin` is called once, when the tween starts, and returns what applies an eased share.
Tween Start(const TweenTarget& target, float seconds, std::function<Apply()> begin);

/// Takes what `get()` gives to `end`, through `set(value)`.
template <typename Get, typename Set>
Tween To(const TweenTarget& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> end, float seconds) {
    return Start(target, seconds, [=]() -> Apply {
        return [=, from = get()](float share) { set(share == 1 ? end : LerpUnclamped(from, end, share)); };
    });
}

/// A component's property: `Property(*_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, 0.3f)`.
template <typename T, typename Get, typename Set>
Tween Property(T& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> end, float seconds) {
    return To(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const auto& value) { std::invoke(set, target, value); }, end, seconds);
}

/// Changes nothing; for its callbacks, or as a pause in a chain.
Tween Wait(const TweenTarget& target, float seconds);

Tween Move(Transform& transform, Vector3 end, float seconds);
Tween Scale(Transform& transform, Vector3 end, float seconds);
/// By Euler angles from the local rotation at the start, all the way round if they say so.
Tween RotateBy(Transform& transform, Vector3 degrees, float seconds);

/// Swings out by `punch` and dies down to where it began. `vibrato` is swings per second, and `elasticity`, from 0 to
/// 1, how far it swings back past its rest.
Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato, float elasticity);
Tween PunchRotation(Transform& transform, Vector3 degrees, float seconds, int vibrato, float elasticity);

/// Every tween with that target or id.
void Kill(TweenKey key);
void Complete(TweenKey key, bool withCallbacks = true);
bool IsTweening(TweenKey key);
void KillAll();

void Tick();
void Reset();

} // namespace Tweens
} // namespace Engine
