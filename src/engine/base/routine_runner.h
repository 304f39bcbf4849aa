#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/routine.h"

/// The engine's own runner, for the few routines that must outlive the game's scheduler or lie below it.
namespace Engine::RoutineRunner {

/// The routine takes its first step in the runner's next turn, and is dropped when `owner` expires.
void Start(Token owner, Routine routine);

/// The runner's turn in the frame: one step of every routine that is not waiting.
void Tick();

/// Resumes the routines that wait for the end of the frame.
void TickEndOfFrame();

void Reset();

} // namespace Engine::RoutineRunner
