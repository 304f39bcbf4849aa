#pragma once

/// When the allocator gives freed memory back to the system.
namespace Engine::Memory {

/// A software renderer takes and frees megabytes in every frame, and would spend most of its time on page faults if
/// they went back each time.
void KeepFreed();

/// After a load, which leaves much freed memory between the blocks that stay. Waits for the dust to settle.
void ReturnFreedSoon();

} // namespace Engine::Memory
