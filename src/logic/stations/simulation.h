#pragma once

#include "engine/base/routine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace Game::FeaturesLogic {

/// How long a cook, carrier or vehicle that found nothing waits before it looks again.
inline constexpr float RetrySeconds = 1;

/// To the nearest whole number, halves to the even one.
template <class Number>
Number RoundHalfToEven(Number value) {
    return std::nearbyint(value);
}

/// The share of a length or a time that is done. Nothing is done of nothing.
inline float Progress(float done, float whole) {
    return whole > 0 ? done / whole : 0;
}

inline float Progress01(float done, float whole) {
    return std::clamp(Progress(done, whole), 0.0f, 1.0f);
}

/// The lowest id from 0 up that a map of records does not hold.
template <class Map>
int LowestFreeId(const Map& records) {
    int id = 0;
    while (records.contains(id)) {
        ++id;
    }
    return id;
}

/// Calls `tick` once a frame with the scaled frame time, until stopped.
Engine::Routine EveryFrame(std::function<void(float)> tick);

/// For an enumeration value that has no case: saved numbers can be anything.
[[noreturn]] void ThrowOutOfRange(std::string_view parameter);

} // namespace Game::FeaturesLogic
