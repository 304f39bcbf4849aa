#pragma once

#include <memory>

namespace Engine {

/// Keeps something alive until the frame ends, because one of its functions may still be on the stack.
/// Takes a `unique_ptr` too. Things are freed in the order in which they were given.
void ReleaseAtFrameEnd(std::shared_ptr<const void> thing);

/// The same, but after everything given to `ReleaseAtFrameEnd`: for what scene objects may use as they go.
void ReleaseLastAtFrameEnd(std::shared_ptr<const void> thing);

/// Frees all of it. Only the frame loop calls this.
void ReleaseDeferred();

} // namespace Engine
