/*
 * Keeps one swapper per key for as long as its element is lifted, so an entry's presence is what
 * marks the element as lifted. Swap() adds the entry and lifts, and SwapBack() restores and
 * removes it.
 */
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"

#include "engine/base/type_name.h"

namespace Game::HardTutorials {

void HardTutorialProxySwapperManager::Swap(const std::string& key, Engine::RectTransform& targetRect,
                                           Engine::Object& newParent) {
    // Constructing a swapper moves nothing, so a taken key throws before the element is touched
    // and the existing entry stays.
    const auto [entry, added] = _swappers.try_emplace(key, targetRect, newParent);
    if (!added) {
        throw Engine::ArgumentException("key {} is already presented in {}", key, Engine::QualifiedName(typeid(*this)));
    }
    entry->second.SwapToNewParent();
}

void HardTutorialProxySwapperManager::SwapBack(const std::string& key) {
    if (!IsSwapped(key)) {
        throw Engine::ArgumentException("key {} is not presented in {}", key, Engine::QualifiedName(typeid(*this)));
    }
    _swappers.at(key).SwapBack();
    _swappers.erase(key);
}

void HardTutorialProxySwapperManager::SwapBackAll() {
    while (!_swappers.empty()) {
        // The key is copied because SwapBack() still uses it while erasing the entry it came from.
        SwapBack(std::string(std::prev(_swappers.end())->first));
    }
}

void HardTutorialProxySwapperManager::UpdatePositions() const {
    for (const auto& [key, swapper] : _swappers) {
        swapper.UpdateTargetRectPos();
    }
}

} // namespace Game::HardTutorials
