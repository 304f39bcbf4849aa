/*
 * Draws repeatable numbers from a 64-bit state and keeps two such generators for the process, one
 * for the game and one for drawing. Every roll takes its bits from `Next`, so the order and number
 * of calls decide what later calls return.
 */
#include "engine/base/random.h"

#include <cmath>

namespace Engine {

// The SplitMix64 sequence.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min) {
        return min;
    }
    // In 64 bits, since the widest span does not fit an `int`. For 3 to 7 the span is 4, and a
    // draw of 10 gives 3 + 10 % 4 = 5.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits are as many as a float holds exactly, so the share reaches both 0 and 1.
    constexpr float Largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / Largest);
}

namespace Random {

namespace {

constexpr std::uint64_t FirstSeed = 1;

// The game's sequence starts from the seed itself; this one from a scramble of it, far away in the same cycle.
RandomGenerator DrawingGeneratorFor(std::uint64_t seed) {
    constexpr std::uint64_t DrawingStream = 0xD1B54A32D192ED03;
    return RandomGenerator(RandomGenerator(seed ^ DrawingStream).Next());
}

} // namespace

RandomGenerator& Generator() {
    static RandomGenerator generator(FirstSeed);
    return generator;
}

RandomGenerator& Drawing() {
    static RandomGenerator generator = DrawingGeneratorFor(FirstSeed);
    return generator;
}

void Seed(std::uint64_t seed) {
    // Assigned in place, so references handed out earlier stay valid and follow the new seed.
    Generator() = RandomGenerator(seed);
    Drawing() = DrawingGeneratorFor(seed);
}

int Range(int min, int max) {
    return Generator().Range(min, max);
}

float Range(float min, float max) {
    return Generator().Range(min, max);
}

float Value() {
    return Range(0.0f, 1.0f);
}

} // namespace Random
} // namespace Engine
