#pragma once

#include "core/injection/dependency_container.h"

namespace Core {

/// The objects that one owner makes and binds in a scope. Unbinding frees nothing, since they may still be on the
/// stack or point at each other: they go together with this, the newest first.
class BoundObjects {
public:
    explicit BoundObjects(DependencyContainer& scope) : _scope(scope) {}
    BoundObjects(const BoundObjects&) = delete;
    BoundObjects& operator=(const BoundObjects&) = delete;
    ~BoundObjects() {
        while (!_objects.empty()) {
            _objects.pop_back();
        }
    }

    /// Makes an object and binds it under its class.
    template <typename T, typename... Args>
    T& Add(Args&&... arguments) {
        return Bind(Own<T>(std::forward<Args>(arguments)...));
    }

    /// Makes an object without binding it.
    template <typename T, typename... Args>
    T& Own(Args&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<Args>(arguments)...);
        _objects.push_back(object);
        return *object;
    }

    /// `Bind<IWallet>(wallet)` binds under the interface.
    template <typename T>
    T& Bind(T& object) {
        _scope.Bind<T>(&object);
        _unbinders.push_back([](DependencyContainer& scope) { scope.Unbind<T>(); });
        return object;
    }

    void UnbindAll() {
        for (const Unbinder unbind : std::exchange(_unbinders, {})) {
            unbind(_scope);
        }
    }

private:
    using Unbinder = void (*)(DependencyContainer&);

    DependencyContainer& _scope;
    std::vector<std::shared_ptr<void>> _objects;
    std::vector<Unbinder> _unbinders;
};

} // namespace Core
