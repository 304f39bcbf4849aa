#pragma once

#include "engine/scene/object.h"

/// Small operations on the scene tree.
namespace Core::TransformExtensions {

/// Makes `current` the sibling directly before or after `target`, keeping its place in the world.
void SetTransformAfterOrBefore(Engine::Object& current, const Engine::Object& target, bool isBefore);

/// A new child of `parent` that carries just a `T`.
template <typename T, typename... Args>
T& CreateSceneObjectWithComponent(Engine::Object& parent, std::string name, Args&&... arguments) {
    return Engine::Object::Create(std::move(name), &parent).AddComponent<T>(std::forward<Args>(arguments)...);
}

/// Rounds the local position to whole numbers, halves to even.
void RoundPosition(Engine::Object& object, bool includeChildren = true);
void DestroyChildren(const Engine::Object& parent, bool immediate);

} // namespace Core::TransformExtensions
