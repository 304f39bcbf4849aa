#pragma once

#include <cstdint>

namespace Engine {

/// A small, fast generator whose draws are the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The game's one generator. What only affects drawing or sound rolls on `Drawing()`, or on a `RandomGenerator` of its
/// own, so that a run gives the same result whether it is drawn or not.
namespace Random {

/// Seeds the game's generator and, from the same seed, the drawing one.
void Seed(std::uint64_t seed);
RandomGenerator& Generator();
/// For dice that only change what is seen or heard, such as which of a figure's idle moves it plays: they never move
/// the game's generator, so a new animation leaves every roll of the game as it was.
RandomGenerator& Drawing();

int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

} // namespace Random
} // namespace Engine
