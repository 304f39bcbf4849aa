/*
 * Looks bindings up through the chain of containers and reports those that are absent.
 */
#include "core/injection/dependency_container.h"

#include "engine/base/type_name.h"

namespace Core {

const DependencyContainer::Binding* DependencyContainer::Find(std::string_view key) const {
    if (const auto entry = _bindings.find(key); entry != _bindings.end()) {
        return &entry->second;
    }
    // The nearest binding wins, even one of the other kind: a transient here hides an instance in
    // the parent.
    return _parent != nullptr ? _parent->Find(key) : nullptr;
}

void DependencyContainer::ThrowUnbound(const std::type_info& pointerType, std::string_view kind) {
    const std::string& name = Engine::QualifiedName(pointerType);
    // Cuts the "*" off the pointer type's name.
    throw DependencyException("{} is not bound as {}", name.substr(0, name.rfind('*')), kind);
}

} // namespace Core
