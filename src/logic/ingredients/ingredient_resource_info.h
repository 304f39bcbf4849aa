#pragma once

#include <fmt/format.h>

#include <string>

namespace Game::FeaturesLogic {

/// An amount of one ingredient resource.
struct IngredientResourceInfo {
    std::string ToString() const { return fmt::format("{} : {}", Id, Value); }
    bool operator==(const IngredientResourceInfo&) const = default;

    std::string Id;
    double Value = 0;
};

} // namespace Game::FeaturesLogic
