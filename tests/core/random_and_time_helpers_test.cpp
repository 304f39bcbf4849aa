/*
 * Checks random drawing, weighted and uniform picks, the search for listed hours and the wording
 * of byte sizes. The tests that draw seed the shared generator first, so their counts and orders
 * repeat from run to run. Hours are offsets from one fixed day, so no result depends on the clock.
 */
#include "core/helpers/date_time.h"
#include "core/helpers/long_extensions.h"
#include "core/helpers/random_pick.h"
#include "core/helpers/time_helper.h"
#include "engine/base/exception.h"
#include "engine/base/random.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

TEST(Random, DrawingDiceRepeatFromTheSeedAndNeverMoveTheGamesGenerator) {
    const auto drawingAfterSeed = [](std::uint64_t seed) {
        Engine::Random::Seed(seed);
        std::vector<std::uint64_t> draws(4);
        std::ranges::generate(draws, [] { return Engine::Random::Drawing().Next(); });
        return draws;
    };
    EXPECT_EQ(drawingAfterSeed(7), drawingAfterSeed(7));
    EXPECT_NE(drawingAfterSeed(7), drawingAfterSeed(8));

    Engine::Random::Seed(7);
    Engine::RandomGenerator game = Engine::Random::Generator();
    // The draw is made on a further copy, so game stays where the seed left it for the rolls
    // compared below.
    EXPECT_NE(Engine::Random::Drawing().Next(), Engine::RandomGenerator(game).Next());
    for (int draw = 0; draw < 100; ++draw) {
        Engine::Random::Drawing().Range(0, 3);
        Engine::Random::Drawing().Range(0.0f, 4.0f);
    }
    // game was copied before the hundred rounds of drawing dice, so equal rolls show that none of
    // them advanced the shared generator.
    for (int roll = 0; roll < 3; ++roll) {
        EXPECT_EQ(Engine::Random::Range(0, 1000), game.Range(0, 1000));
    }
}

TEST(RandomPick, DrawsInProportionToTheWeightsAboveZero) {
    Engine::Random::Seed(1);
    const std::vector weights = {3, 0, -4, 1};
    std::map<int, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) {
        ++drawn[*RandomPick::GetRandomElementByWeight(weights, std::identity())];
    }
    EXPECT_EQ(drawn.size(), 2u);
    // Weight 3 out of 3 + 1 gives three quarters of 4000 draws. The standard deviation is about
    // 27, so 120 leaves room for more than four of them.
    EXPECT_NEAR(drawn[3], 3000, 120);
    EXPECT_THAT(RandomPick::GetRandomElementsByWeight(weights, 9, std::identity()),
                UnorderedElementsAre(&weights[0], &weights[3]));
    EXPECT_EQ(RandomPick::GetRandomElementByWeight(std::vector{0, -1}, std::identity()), nullptr);
}

TEST(RandomPick, UniformDrawsReachEveryElementAndRepeatNone) {
    Engine::Random::Seed(1);
    const std::vector source = {1, 2, 3};
    std::set<std::vector<int>> picked, enumerated, shuffled;
    for (int draw = 0; draw < 200; ++draw) {
        picked.insert(RandomPick::GetRandomElements(source, 5));
        enumerated.insert(EnumerableExtensions::GetRandomElements(source, 3));
        std::vector list = source;
        IListExtensions::Shuffle(list);
        shuffled.insert(list);
    }
    for (const auto& orders : {picked, enumerated, shuffled}) {
        // Three elements have 3! = 6 orders, and 200 draws make a missing one very unlikely.
        // Asking for 5 of 3 still yields 3.
        EXPECT_EQ(orders.size(), 6u);
        EXPECT_THAT(orders, testing::Each(UnorderedElementsAre(1, 2, 3)));
    }
    EXPECT_EQ(EnumerableExtensions::GetRandomElement(std::vector<std::string>()), "");
    EXPECT_THROW(RandomPick::GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST(TimeHelper, FindsTheNeighbouringListedHours) {
    const auto at = [](auto timeOfDay) { return ToUnixTimestamp(Origin + std::chrono::days(20'000) + timeOfDay); };
    EXPECT_EQ(TimeHelper::GetNextTimeIndex(at(10h + 30min + 15s), {10, 20}, 30), at(20h + 30min));
    // The next time is strictly later: at 10:30 sharp it is 10:30 of the following day, 24 + 10
    // hours on.
    EXPECT_EQ(TimeHelper::GetNextTimeIndex(at(10h + 30min), {10}, 30), at(34h + 30min));
    EXPECT_EQ(TimeHelper::GetNextTimeIndex(at(10h + 20min), {10}, 30), at(10h + 30min));
    // Before the first listed hour the search goes back to 21:00 of the day before. Unlike the
    // next time, the previous one may be the very moment given.
    EXPECT_EQ(TimeHelper::GetPreviousTimeIndex(at(8h + 59min), {9, 21}), at(-3h));
    EXPECT_EQ(TimeHelper::GetPreviousTimeIndex(at(21h), {9, 21}), at(21h));
    EXPECT_THROW(TimeHelper::GetNextTimeIndex(0, {9, 24}), Engine::ArgumentException);
    EXPECT_THROW(TimeHelper::GetNextTimeIndex(0, {9}, 60), Engine::ArgumentException);
    EXPECT_THROW(TimeHelper::GetPreviousTimeIndex(0, {}), Engine::ArgumentException);
    EXPECT_EQ(ToUnixTimestamp(EndOfDay(FromUnixTimestamp(at(7h)) + 500ms)), at(24h - 1s));
}

TEST(BytesToString, UsesTheLargestUnitThatIsFilled) {
    // 1280 / 1024 is 1.25 and shows as 1.2. INT64_MIN is -8 times 2^60 and has no positive
    // counterpart in its type.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0B"},       {1023, "1023B"},   {1024, "1KB"},
                                                          {1280, "1.2KB"}, {-1536, "-1.5KB"}, {INT64_MIN, "-8EB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(LongExtenstions::BytesToString(bytes), text);
    }
    // As unsigned this is one byte short of 16 times 2^60; read as signed it would be -1.
    EXPECT_EQ(LongExtenstions::BytesToString(UINT64_MAX), "16EB");
}

} // namespace
} // namespace Core
