/*
 * Keeps the tutorial's targets in one flat list whose entries join a container, an id and a
 * component handle. Lookup goes by id, removal by container with or without an id.
 */
#include "tutorial/hard_tutorial_aggregator.h"

#include <algorithm>

namespace Game::HardTutorials {

void HardTutorialAggregator::Bind(BindingContainer container, Engine::Component& target, std::string_view id,
                                  bool forceRebind) {
    if (forceRebind || !HasBindingId(id)) {
        // An id whose component was destroyed counts as free above, though its entry is still
        // listed. Erasing it keeps one entry per id, which matters because Find() stops at the
        // first match.
        std::erase_if(_boundObjects, [&](const TutorialBindInstance& binding) { return binding.Id == id; });
        _boundObjects.push_back({container, std::string(id), &target});
    }
}

void HardTutorialAggregator::Unbind(BindingContainer container) {
    std::erase_if(_boundObjects, [&](const TutorialBindInstance& binding) { return binding.Container == container; });
}

void HardTutorialAggregator::Unbind(BindingContainer container, std::string_view id) {
    std::erase_if(_boundObjects, [&](const TutorialBindInstance& binding) {
        return binding.Container == container && binding.Id == id;
    });
}

const TutorialBindInstance* HardTutorialAggregator::Find(std::string_view id) const {
    const auto binding = std::ranges::find(_boundObjects, id, &TutorialBindInstance::Id);
    return binding != _boundObjects.end() && binding->Target ? &*binding : nullptr;
}

} // namespace Game::HardTutorials
