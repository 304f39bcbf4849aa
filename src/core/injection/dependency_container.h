#pragma once

#include "core/injection/owned.h"
#include "engine/base/exception.h"
#include "engine/base/handle.h"

#include <functional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace Core {

class DependencyException : public Engine::Exception {
public:
    using Exception::Exception;
};

/// Finds collaborators by their class; what it lacks, it asks its parent for. It owns nothing: whoever binds an
/// object unbinds it before it goes. A second binding of a class replaces the first.
class DependencyContainer {
public:
    explicit DependencyContainer(const DependencyContainer* parent = nullptr) : _parent(parent) {}
    DependencyContainer(const DependencyContainer&) = delete;
    DependencyContainer& operator=(const DependencyContainer&) = delete;

    /// `Bind(&wallet)` binds under the pointer's class, `Bind<IWallet>(&wallet)` under the interface.
    template <typename T>
    void Bind(T* instance) {
        _bindings[KeyOf<T>()] = {.Instance = const_cast<std::remove_const_t<T>*>(instance)};
    }

    /// Binds an object that is held through a base class under its exact class.
    template <typename Base>
    void BindByRuntimeType(Base* instance) {
        _bindings[typeid(*instance).name()] = {.Instance = dynamic_cast<void*>(instance)};
    }

    /// Every receiver gets a new `T`, made with these arguments. Pass a service as `std::ref(service)`.
    template <typename T, typename... Args>
    void BindTransient(Args... arguments) {
        _bindings[KeyOf<T>()] = {.Create = [arguments...] {
            return Owned<void>(new T(arguments...), {[](void* object) { delete static_cast<T*>(object); }});
        }};
    }

    template <typename T>
    void Unbind() {
        _bindings.erase(KeyOf<T>());
    }

    template <typename Base>
    void UnbindByRuntimeType(const Base* instance) {
        _bindings.erase(typeid(*instance).name());
    }

    void UnbindAll() { _bindings.clear(); }

    /// Null when no instance is bound.
    template <typename T>
    T* TryResolve() const {
        const Binding* binding = Find(KeyOf<T>());
        return binding != nullptr ? static_cast<T*>(binding->Instance) : nullptr;
    }

    template <typename T>
    T& Resolve() const {
        T* instance = TryResolve<T>();
        if (instance == nullptr) {
            ThrowUnbound(typeid(T*), "an instance");
        }
        return *instance;
    }

    /// A new object of a class that is bound as transient.
    template <typename T>
    Owned<T> Create() const {
        const Binding* binding = Find(KeyOf<T>());
        if (binding == nullptr || !binding->Create) {
            ThrowUnbound(typeid(T*), "a transient");
        }
        Owned<void> object = binding->Create();
        return {static_cast<T*>(object.release()), object.get_deleter()};
    }

    /// Fills each field by its type: a pointer or a `Handle` with the shared instance, an `Owned` with a new object.
    template <typename... Fields>
    void Inject(Fields&... fields) const {
        (Fill(fields), ...);
    }

private:
    struct Binding {
        void* Instance = nullptr;
        std::function<Owned<void>()> Create;
    };

    /// The mangled name of `T`, cut from that of its pointer type, which exists even where `T` is only declared.
    template <typename T>
    static std::string_view KeyOf() {
        return typeid(std::remove_const_t<T>*).name() + 1;
    }

    template <typename T>
    void Fill(T*& field) const {
        field = &Resolve<T>();
    }

    template <typename T>
    void Fill(Engine::Handle<T>& field) const {
        field = &Resolve<T>();
    }

    template <typename T>
    void Fill(Owned<T>& field) const {
        field = Create<T>();
    }

    const Binding* Find(std::string_view key) const;
    [[noreturn]] static void ThrowUnbound(const std::type_info& pointerType, std::string_view kind);

    const DependencyContainer* _parent;
    std::unordered_map<std::string_view, Binding> _bindings;
};

} // namespace Core
