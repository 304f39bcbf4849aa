#pragma once

#include "engine/base/lifetime.h"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowEmptyHandle(bool destroyed);

/// A reference to something that another owns, such as a scene object or a component. It reads as empty once its
/// target is destroyed, and throws if it is used then. `T` may be only declared where the handle is held.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, Token token) : _target(target), _token(std::move(token)) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : _target(target), _token(target != nullptr ? target->GetToken() : Token()) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _token(other.GetToken()) {}

    /// Null when the handle is empty.
    T* Get() const { return _token.IsAlive() ? _target : nullptr; }
    const Token& GetToken() const { return _token; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_token.IsAlive()) {
            ThrowEmptyHandle(_target != nullptr);
        }
        return _target;
    }

    explicit operator bool() const { return _token.IsAlive(); }

    template <typename U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

    /// The same target as another type; empty if it is not one.
    template <typename U>
    Handle<U> As() const {
        U* target = dynamic_cast<U*>(Get());
        return target != nullptr ? Handle<U>(target, _token) : Handle<U>();
    }

private:
    T* _target = nullptr;
    Token _token;
};

/// A component's reference that its template may leave out.
template <typename T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
    OptionalHandle(Handle<T> handle) : Handle<T>(std::move(handle)) {}
};

} // namespace Engine
