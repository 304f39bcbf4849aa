#pragma once

#include "core/managers/base_manager.h"
#include "engine/base/ordered_map.h"
#include "tutorial/hard_tutorial_rect_transform_proxy_swapper.h"

#include <string>

namespace Game::HardTutorials {

/// The elements that are lifted above the tutorial's fade, by key.
class HardTutorialProxySwapperManager : public Core::BaseManager {
public:
    /// Throws if the key is in use.
    void Swap(const std::string& key, Engine::RectTransform& targetRect, Engine::Object& newParent);
    /// Throws if it is not.
    void SwapBack(const std::string& key);
    /// Newest first.
    void SwapBackAll();
    /// Moves each element to where its placeholder is now.
    void UpdatePositions() const;
    bool IsSwapped(std::string_view key) const { return _swappers.contains(key); }

protected:
    void Init() override {}
    /// The views' teardown follows, and must find their elements in place.
    void Uninit() override { SwapBackAll(); }

private:
    Engine::OrderedMap<std::string, HardTutorialRectTransformProxySwapper> _swappers;
};

} // namespace Game::HardTutorials
