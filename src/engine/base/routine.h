#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

/// Work that finishes over frames, such as a scene load or a request. A routine yields one to wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

/// `co_yield NextFrame;` goes on at the next tick.
inline constexpr std::monostate NextFrame;

/// Waits until the condition holds; it is tested once per tick.
struct WaitUntil {
    std::function<bool()> Condition;
};

/// The waits of the engine's own `RoutineRunner`. The game's scheduler has its own, and refuses these.
struct WaitForSeconds {
    float Seconds = 0;
};
struct WaitForEndOfFrame {};

/// A coroutine that is run step by step by whoever holds it. It does nothing until its first `Advance`.
/// Write routines as member or free functions that take their parameters by value, never as capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    /// What a step can yield. Anything that is not one of the engine's own kinds arrives as the `std::any`.
    using Yielded = std::variant<std::monostate, Routine, std::shared_ptr<const AsyncOperation>, WaitUntil,
                                 WaitForSeconds, WaitForEndOfFrame, std::any>;

    /// A routine that has ended already.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    /// Runs one step; false when the routine has ended. What the step throws is thrown from here.
    /// The routine must not be destroyed while this runs.
    bool Advance();

    /// What the last step yielded; the runner may move it out.
    Yielded& Current();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    template <typename T>
    std::suspend_always yield_value(T value) {
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, Routine> || std::is_same_v<T, WaitUntil> ||
                      std::is_same_v<T, WaitForSeconds> || std::is_same_v<T, WaitForEndOfFrame>) {
            Value.template emplace<T>(std::move(value));
        } else if constexpr (std::is_convertible_v<T, std::shared_ptr<const AsyncOperation>>) {
            Value.template emplace<std::shared_ptr<const AsyncOperation>>(std::move(value));
        } else {
            Value.template emplace<std::any>(std::move(value));
        }
        return {};
    }

    Yielded Value;
    std::exception_ptr Error;
};

inline bool Routine::Advance() {
    // A copy, since the step may move this routine, as when it adds to the vector that holds it.
    const auto frame = _frame;
    if (!frame || frame.done()) {
        return false;
    }
    frame.resume();
    if (frame.promise().Error) {
        std::rethrow_exception(std::exchange(frame.promise().Error, nullptr));
    }
    return !frame.done();
}

inline Routine::Yielded& Routine::Current() {
    return _frame.promise().Value;
}

inline Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

} // namespace Engine
