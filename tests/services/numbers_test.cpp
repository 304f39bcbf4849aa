/*
 * Pins down independent number helpers with known values: short texts for large numbers, the tier
 * of a level, points on a spline and random seeds. The functions are called directly, without an
 * engine or a fixture, so the tests share no state.
 */
#include "engine/base/exception.h"
#include "services/formatting/scientific_notation.h"
#include "services/math/cap_multiplier_helper.h"
#include "services/math/catmull_rom_helper.h"
#include "services/math/random_seed_helper.h"

#include <gmock/gmock.h>

namespace AppSystems {
namespace {

// The columns differ in how they drop digits: 12345 is cut to 12.3 K, rounded to a whole 12 K,
// raised to 12.4 K, and cut again in the last one. That last column also floors small values to
// whole numbers, so -12.345 gives -13. Rounding may or may not move the suffix: 999999 is 1 M in
// the second column but 1000 K in the third.
TEST(ScientificNotation, KeepsThreeDigitsAndRoundsAsAsked) {
    // In the order of RoundType.
    const std::pair<double, std::array<const char*, 4>> cases[] = {
        {0, {"0", "0", "0", "0"}},
        {0.0005, {"0", "0", "0", "0"}},
        {0.0123, {"0.012", "0.012", "0.012", "0"}},
        {2.5, {"2.5", "2.5", "2.5", "2"}},
        {12.345, {"12.3", "12.3", "12.3", "12"}},
        {999.6, {"1000", "1000", "1000", "999"}},
        {1000, {"1 K", "1 K", "1 K", "1 K"}},
        {1100, {"1.1 K", "1 K", "1.1 K", "1.1 K"}},
        {1234, {"1.23 K", "1 K", "1.24 K", "1.23 K"}},
        {1500, {"1.5 K", "2 K", "1.5 K", "1.5 K"}},
        {2300, {"2.3 K", "2 K", "2.3 K", "2.3 K"}},
        {12345, {"12.3 K", "12 K", "12.4 K", "12.3 K"}},
        {999999, {"999 K", "1 M", "1000 K", "999 K"}},
        {2.5e9, {"2.5 B", "3 B", "2.5 B", "2.5 B"}},
        {1e15, {"1 AA", "1 AA", "1 AA", "1 AA"}},
        {1e90, {"1 ZZ", "1 ZZ", "1 ZZ", "1 ZZ"}},
        {1e93, {"1 AAA", "1 AAA", "1 AAA", "1 AAA"}},
        {-12.345, {"-12.345", "-12.345", "-12.345", "-13"}},
        {-1234, {"-1.23 K", "-1 K", "-1.24 K", "-1234"}},
        {NAN, {"0", "0", "0", "0"}},
        {-INFINITY, {"-∞", "-∞", "-∞", "-∞"}},
    };
    for (const auto& [value, texts] : cases) {
        // The position of a text is cast to RoundType, so a change in the order of that enum would
        // pair texts with the wrong rounding.
        for (int type = 0; const char* text : texts) {
            EXPECT_EQ(ScientificNotation::ToShortString(value, static_cast<RoundType>(type++)), text) << value;
        }
    }
}

TEST(ScientificNotation, DoublesAndThenTriplesTheLettersAfterTrillions) {
    // The count is the power of a thousand. The 26 double letters take 5 to 30, the triple ones
    // start at 31, and 31 + 26 = 57 is the first with four.
    for (const auto& [kilocount, suffix] :
         {std::pair{4, "T"}, {5, "AA"}, {6, "BB"}, {30, "ZZ"}, {31, "AAA"}, {32, "BBB"}, {57, "AAAA"}}) {
        EXPECT_EQ(ScientificNotation::GenerateSymbol(kilocount), suffix) << kilocount;
    }
}

TEST(CapMultiplierHelper, FindsTheTierOfALevel) {
    // A cap belongs to its own tier: level 10 is still in tier 0 and 11 is in tier 1. Level 51 is
    // past the last cap and stays in the last tier.
    for (const auto& [level, tier] : {std::pair{1, 0}, {10, 0}, {11, 1}, {50, 2}, {51, 2}}) {
        EXPECT_EQ(CapMultiplierHelper::CalculateCacheCapIndex({{10}, {25}, {50}}, level), tier) << level;
    }
    // A cap of 0 ends the search, so level 99 stops at index 1 and does not go on to 50.
    EXPECT_EQ(CapMultiplierHelper::CalculateCacheCapIndex({{10}, {0}, {50}}, 99), 1);
    EXPECT_THROW(CapMultiplierHelper::CalculateCacheCapIndex({}, 1), Engine::ArgumentException);
}

TEST(CatmullRomHelper, JoinsTheMiddlePointsEvenWhereOthersCoincide) {
    using CatmullRomHelper::GetCatmullRomPosition;
    const Engine::Vector3 a(0, 0, 0), b(1, 0, 1), c(2, 0, 1), d(3, 0, 0);
    // With a last argument of 0 the middle is (-a + 9b + 9c - d) / 16, so x is (9 + 18 - 3) / 16 =
    // 1.5 and z is 18 / 16 = 1.125.
    EXPECT_LT(glm::distance(GetCatmullRomPosition(a, b, c, d, 0.5f, 0), {1.5f, 0, 1.125f}), 1e-5f);
    // Coinciding neighbours are a distance of zero apart, which must not turn into a division by
    // zero. The curve still starts at its second point and ends at its third.
    EXPECT_LT(glm::distance(GetCatmullRomPosition(b, b, c, c, 0, 0.5f), b), 1e-5f);
    EXPECT_LT(glm::distance(GetCatmullRomPosition(b, b, d, d, 1, 0.5f), d), 1e-5f);
}

TEST(RandomSeedHelper, SeedsHaveSixteenDigitsThatAllVary) {
    EXPECT_THAT(RandomSeedHelper::GetIntArrayReversed(1203), testing::ElementsAre(3, 0, 2, 1));
    std::set<std::int64_t> lastDigits;
    // The chance that one given digit is missing after 400 fair draws is 0.9^400, about 5e-19, so
    // the test does not fail by bad luck.
    for (int draw = 0; draw < 400; ++draw) {
        const auto digits = RandomSeedHelper::GetIntArrayReversed(RandomSeedHelper::GenerateRandomSeed(15));
        ASSERT_EQ(digits.size(), 16u);
        // The digits come reversed, so the front one is the last digit of the seed.
        lastDigits.insert(digits.front());
    }
    EXPECT_EQ(lastDigits.size(), 10u);
}

} // namespace
} // namespace AppSystems
