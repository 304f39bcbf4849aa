#pragma once

#include <fmt/format.h>

#include <string>

namespace Game::FeaturesLogic {

/// An amount of a currency, on its way to being shown.
struct CurrencyInfo {
    std::string ToString() const { return fmt::format("{} : {}", Id, Value); }

    std::string Id;
    double Value = 0;
};

} // namespace Game::FeaturesLogic
