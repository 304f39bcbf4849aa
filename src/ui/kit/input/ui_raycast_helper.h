#pragma once

#include "engine/base/handle.h"

namespace Engine {
class Object;
struct PointerEvent;
} // namespace Engine

namespace Ui::UiRaycastHelper {

/// Whether the pointer is over `targetRoot`, or over something below it that has children of its own, whatever lies on
/// top. `target` is the first such object in tree order, or empty.
bool TryRaycastOnTarget(const Engine::PointerEvent& eventData, Engine::Object& targetRoot,
                        Engine::Handle<Engine::Object>& target);

} // namespace Ui::UiRaycastHelper
