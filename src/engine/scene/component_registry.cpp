/*
 * Keeps the component types that content may name in one table by name and one by C++ class, and
 * turns the object paths in templates into objects by searching outwards from the holder.
 */
#include "engine/scene/component_registry.h"

#include <map>

namespace Engine {
namespace {

// Built on first use, because Register calls run while other .cpp files set up their statics, in
// no fixed order between files.
std::map<std::string_view, ComponentType>& Types() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

std::unordered_map<std::type_index, const ComponentType*>& TypesByClass() {
    static std::unordered_map<std::type_index, const ComponentType*> types;
    return types;
}

Object* FindFrom(Object& scope, std::string_view path) {
    if (Object* found = scope.Find(path)) {
        return found;
    }
    // The top object has nobody above it to be found from.
    if (scope.Parent() == nullptr) {
        return scope.Name() == path ? &scope : nullptr;
    }
    return FindFrom(*scope.Parent(), path);
}

} // namespace

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto entry = Types().find(name);
    return entry != Types().end() ? &entry->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) {
    const auto entry = TypesByClass().find(type);
    return entry != TypesByClass().end() ? entry->second : nullptr;
}

Object& ComponentRegistry::ResolvePath(Object* holder, const DataNode& blamed, std::string_view path) {
    Object* found = nullptr;
    if (holder != nullptr) {
        // For a root, ".." gives null and fails like a path that was not found.
        found = path == "." ? holder : path == ".." ? holder->Parent() : FindFrom(*holder, path);
    }
    if (found == nullptr) {
        blamed.Fail(fmt::format("there is no object \"{}\"", path));
    }
    return *found;
}

void ComponentRegistry::Add(ComponentType type) {
    const std::string_view name = type.Name;
    const auto [entry, isNew] = Types().emplace(name, std::move(type));
    if (!isNew) {
        throw InvalidOperationException("Two components are named {}", name);
    }
    // A map does not move its entries, so this pointer stays good as later types are added.
    TypesByClass().emplace(*entry->second.Type, &entry->second);
}

} // namespace Engine
