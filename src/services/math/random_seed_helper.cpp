#include "services/math/random_seed_helper.h"

#include "engine/base/random.h"

namespace AppSystems::RandomSeedHelper {

std::int64_t GenerateRandomSeed(int digitsNumber) {
    // In whole numbers: a double has too few bits for the last of sixteen digits.
    std::uint64_t lowest = 1;
    for (int digit = 0; digit < digitsNumber; ++digit) {
        lowest *= 10;
    }
    return static_cast<std::int64_t>(lowest + Engine::Random::Generator().Next() % (9 * lowest - 1));
}

std::vector<std::int64_t> GetIntArrayReversed(std::int64_t number) {
    std::vector<std::int64_t> digits;
    for (; number > 0; number /= 10) {
        digits.push_back(number % 10);
    }
    return digits;
}

} // namespace AppSystems::RandomSeedHelper
