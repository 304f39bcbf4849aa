#pragma once

#include <cstdint>
#include <vector>

/// Long random numbers, whose digits each choose one detail of a look.
namespace AppSystems::RandomSeedHelper {

/// A number with `digitsNumber` digits after its first.
std::int64_t GenerateRandomSeed(int digitsNumber);

/// The decimal digits, least significant first; none for 0 or less.
std::vector<std::int64_t> GetIntArrayReversed(std::int64_t number);

} // namespace AppSystems::RandomSeedHelper
