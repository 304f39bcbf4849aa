#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace Engine {
class Object;
}

namespace RuntimeDebug {

/// Shows the tree of scene objects, and lets a tester change the chosen one's pose and its components' simple fields.
class SceneInspector {
public:
    /// The area is in pixels from the bottom left.
    void Describe(const Engine::Rect& area);

private:
    void DescribeBranch(Engine::Object& object);

    Engine::Handle<Engine::Object> _selected;
};

} // namespace RuntimeDebug
