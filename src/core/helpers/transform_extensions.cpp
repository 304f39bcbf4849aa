/*
 * Moves, rounds and destroys objects of the scene tree. The functions keep no state and work on
 * the live tree, so a change to the sibling row or to a position is there as soon as a call
 * returns.
 */
#include "core/helpers/transform_extensions.h"

#include <ranges>

namespace Core::TransformExtensions {

void SetTransformAfterOrBefore(Engine::Object& current, const Engine::Object& target, bool isBefore) {
    // The parent comes first, because the sibling indexes compared below count only within one
    // shared row.
    current.SetParent(target.Parent());
    // The index that the target has once `current` is taken out of the row.
    const int targetIndex = target.SiblingIndex() - (current.SiblingIndex() < target.SiblingIndex() ? 1 : 0);
    // With `current` at 1 and `target` at 3, the target drops to 2: before it means index 2, after
    // it index 3.
    current.SetSiblingIndex(isBefore ? targetIndex : targetIndex + 1);
}

void RoundPosition(Engine::Object& object, bool includeChildren) {
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({std::nearbyint(position.x), std::nearbyint(position.y), std::nearbyint(position.z)});
    if (includeChildren) {
        for (const auto& child : object.Children()) {
            RoundPosition(*child);
        }
    }
}

void DestroyChildren(const Engine::Object& parent, bool immediate) {
    // Goes from the last child to the first and skips handles that are empty.
    for (const auto& child : parent.ChildHandles() | std::views::reverse) {
        if (child) {
            immediate ? Engine::DestroyImmediate(*child) : Engine::Destroy(*child);
        }
    }
}

} // namespace Core::TransformExtensions
