#pragma once

#include "engine/base/exception.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Game::HardTutorials {

/// Whoever binds targets, by identity; any of its base classes stands for the whole object.
class BindingContainer {
public:
    template <typename T>
    BindingContainer(const T* owner) : _address(owner) {
        if constexpr (std::is_polymorphic_v<T>) {
            _address = dynamic_cast<const void*>(owner);
        }
    }

    bool operator==(const BindingContainer&) const = default;

private:
    const void* _address;
};

struct TutorialBindInstance {
    BindingContainer Container;
    std::string Id;
    Engine::Handle<Engine::Component> Target;
};

/// Where the tutorial finds its targets. A view binds them under fixed ids for as long as it has them.
class HardTutorialAggregator {
public:
    /// An id has one target: if it is taken, the new one replaces it when forced and is dropped otherwise.
    void Bind(BindingContainer container, Engine::Component& target, std::string_view id, bool forceRebind);
    void Unbind(BindingContainer container);
    void Unbind(BindingContainer container, std::string_view id);
    bool HasBindingId(std::string_view id) const { return Find(id) != nullptr; }

    /// Empty while the id is not bound. Throws if its target is not a `T`.
    template <typename T>
    Engine::Handle<T> TryResolveId(std::string_view id) const {
        return TargetOf<T>(Find(id));
    }

    /// The same, if that container bound it.
    template <typename T>
    Engine::Handle<T> GetBinding(BindingContainer container, std::string_view id) const {
        const TutorialBindInstance* binding = Find(id);
        return TargetOf<T>(binding != nullptr && binding->Container == container ? binding : nullptr);
    }

private:
    template <typename T>
    static Engine::Handle<T> TargetOf(const TutorialBindInstance* binding) {
        if (binding == nullptr) {
            return nullptr;
        }
        const Engine::Handle<T> target = binding->Target.As<T>();
        if (!target) {
            throw Engine::InvalidOperationException("The tutorial target {} is of another kind", binding->Id);
        }
        return target;
    }

    /// Passes over a target that has been destroyed.
    const TutorialBindInstance* Find(std::string_view id) const;

    std::vector<TutorialBindInstance> _boundObjects;
};

} // namespace Game::HardTutorials
