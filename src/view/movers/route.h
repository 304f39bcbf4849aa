#pragma once

#include "engine/base/handle.h"
#include "engine/scene/transform.h"

#include <vector>

namespace Game::FeaturesView {

/// Points of the scene, to be passed in order.
using Route = std::vector<Engine::Handle<Engine::Transform>>;

inline std::vector<Engine::Vector3> PositionsOf(const Route& route) {
    std::vector<Engine::Vector3> positions;
    for (const auto& point : route) {
        positions.push_back(point->Position());
    }
    return positions;
}

} // namespace Game::FeaturesView
