#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace Engine {
class Object;
class RectTransform;
} // namespace Engine

namespace Game::HardTutorials {

/// Lifts one element above the tutorial's fade, where it stays at its place on the screen. An unseen placeholder keeps
/// its room in the layout until it is put back.
class HardTutorialRectTransformProxySwapper {
public:
    HardTutorialRectTransformProxySwapper(Engine::RectTransform& targetRect, Engine::Object& newParent);

    void SwapToNewParent();
    /// Does nothing unless it is lifted. An element that has since been destroyed, or gone to its pool, is left alone.
    void SwapBack();
    /// Moves the element to where its placeholder is now.
    void UpdateTargetRectPos() const;

private:
    Engine::Handle<Engine::RectTransform> _targetRect;
    Engine::Handle<Engine::RectTransform> _proxyRect;
    Engine::Handle<Engine::Object> _newParent;
    Engine::Vector3 _initialScale{1};
};

} // namespace Game::HardTutorials
