#pragma once

#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Game::FeaturesData {

/// An amount of a resource that the owner knows.
struct IngredientsContainerSingleData {
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(IngredientsContainerSingleData, (), (Value))

/// An amount of whichever resource was put in last.
struct DynamicIngredientsContainerSingleData {
    std::string IngredientResourceId;
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicIngredientsContainerSingleData, (), (IngredientResourceId, Value))

struct IngredientsContainerMultiData {
    Engine::OrderedMap<std::string, double> StoredIngredients;
};
BOOST_DESCRIBE_STRUCT(IngredientsContainerMultiData, (), (StoredIngredients))

} // namespace Game::FeaturesData
