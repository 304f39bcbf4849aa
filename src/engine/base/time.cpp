/*
 * Holds the frame clock that the rest of the engine reads. `BeginFrame` alone moves it, so all
 * readers within a frame see the same times. Scaled time follows the capped frame length and the
 * time scale, while unscaled time takes the full length.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace Engine::Time {
namespace {

struct Clock {
    float Delta = 0;
    float UnscaledDelta = 0;
    // Doubles, because a float sum past 16384 seconds could only move in steps of about 2 ms.
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    std::int64_t Frames = 0;
    float Scale = 1;
    int TargetFrameRate = 60;
    std::optional<std::int64_t> SimulatedUtcAtStartMs;
} State;

std::int64_t UnscaledElapsedMs() {
    return std::llround(State.UnscaledElapsed * 1000);
}

} // namespace

float DeltaTime() {
    return State.Delta;
}

float UnscaledDeltaTime() {
    return State.UnscaledDelta;
}

double Elapsed() {
    return State.Elapsed;
}

double UnscaledElapsed() {
    return State.UnscaledElapsed;
}

std::int64_t FrameCount() {
    return State.Frames;
}

float TimeScale() {
    return State.Scale;
}

void SetTimeScale(float scale) {
    State.Scale = std::max(0.0f, scale);
}

int TargetFrameRate() {
    return State.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State.TargetFrameRate = std::max(1, framesPerSecond);
}

std::int64_t UtcNowMs() {
    if (State.SimulatedUtcAtStartMs) {
        return *State.SimulatedUtcAtStartMs + UnscaledElapsedMs();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SimulateUtc(std::int64_t nowMs) {
    // Stored as the time at clock zero: 5000 set after 2 seconds keeps 3000, and 1.5 seconds later
    // `UtcNowMs` gives 3000 + 3500 = 6500.
    State.SimulatedUtcAtStartMs = nowMs - UnscaledElapsedMs();
}

void BeginFrame(double seconds) {
    State.UnscaledDelta = static_cast<float>(seconds);
    // Capped before scaling: a short frame of 0.02 at scale 0.5 counts as 0.01.
    State.Delta = std::min(State.UnscaledDelta, MaximumDeltaTime) * State.Scale;
    State.Elapsed += State.Delta;
    State.UnscaledElapsed += seconds;
    ++State.Frames;
}

void Reset() {
    // Also brings back the scale of 1, the target of 60 and the real UTC clock.
    State = {};
}

} // namespace Engine::Time
