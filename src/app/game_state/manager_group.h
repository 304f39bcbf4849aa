#pragma once

#include "core/injection/bound_objects.h"
#include "core/injection/dependency_scope.h"
#include "core/managers/manager_calls.h"

namespace AppSystems {

/// Managers of one kind that are bound in the Game scope and start and stop together, both in the order of `Add`.
template <typename Manager>
class ManagerGroup {
public:
    template <std::derived_from<Manager> T, typename... Args>
    T& Add(Args&&... arguments) {
        T& manager = _objects.Add<T>(std::forward<Args>(arguments)...);
        _managers.push_back(&manager);
        return manager;
    }

    /// Adds one and starts it at once, for managers that each start before the next is made.
    template <std::derived_from<Manager> T, typename... Args>
    T& AddStarted(Args&&... arguments) {
        T& manager = Add<T>(std::forward<Args>(arguments)...);
        Init();
        return manager;
    }

    void Init() {
        for (; _startedCount < _managers.size(); ++_startedCount) {
            Core::CallManager("Init", *_managers[_startedCount], &Manager::Init);
        }
    }

    void PostInit() {
        for (Manager* manager : _managers) {
            Core::CallManager("PostInit", *manager, &Manager::PostInit);
        }
    }

    /// Stops those that have started, and unbinds them all.
    void Uninit() {
        for (Manager* manager : std::span(_managers).first(std::exchange(_startedCount, 0))) {
            Core::CallManager("Uninit", *manager, &Manager::Uninit);
            Core::DependencyScope::Game().UnbindByRuntimeType(manager);
        }
        _objects.UnbindAll();
        _managers.clear();
    }

private:
    Core::BoundObjects _objects{Core::DependencyScope::Game()};
    std::vector<Manager*> _managers;
    std::size_t _startedCount = 0;
};

} // namespace AppSystems
