#pragma once

#include <cstdint>

/// The frame clock and the calendar clock. Nothing else reads the machine's time, so that a run can be repeated.
namespace Engine::Time {

/// A frame longer than this counts as this long in scaled time, so that a stall does not throw things about.
inline constexpr float MaximumDeltaTime = 1.0f / 3;
inline constexpr float FixedDeltaTime = 0.02f;

/// The length of this frame in seconds, capped and scaled.
float DeltaTime();
float UnscaledDeltaTime();

/// Seconds from the first frame to this one.
double Elapsed();
double UnscaledElapsed();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// Frames per second that the window's loop does not exceed.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// UTC as Unix milliseconds.
std::int64_t UtcNowMs();

/// From now on the calendar clock starts at the given time and follows the frames, not the machine.
void SimulateUtc(std::int64_t nowMs);

void BeginFrame(double seconds);
void Reset();

} // namespace Engine::Time
