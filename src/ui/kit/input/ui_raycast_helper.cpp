/*
 * Raycasts at the pointer's position, then walks the target's tree depth first for an object among
 * the hits.
 */
#include "ui/kit/input/ui_raycast_helper.h"

#include "engine/scene/object.h"
#include "engine/ui/canvases.h"
#include "engine/ui/events/pointer_event.h"

namespace Ui::UiRaycastHelper {
namespace {

Engine::Object* FindHit(Engine::Object& root, const std::vector<Engine::Object*>& hits) {
    // Testing a parent before its children makes the outermost hit of a branch win.
    if (std::ranges::find(hits, &root) != hits.end()) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        // A child without children is passed over even when hit; the root itself is tested either
        // way.
        if (Engine::Object* hit = child->ChildCount() > 0 ? FindHit(*child, hits) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace

bool TryRaycastOnTarget(const Engine::PointerEvent& eventData, Engine::Object& targetRoot,
                        Engine::Handle<Engine::Object>& target) {
    target = FindHit(targetRoot, Engine::Canvases::Raycast(eventData.Position));
    return static_cast<bool>(target);
}

} // namespace Ui::UiRaycastHelper
