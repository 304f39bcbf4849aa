#include "engine/system/memory.h"

#include "engine/base/routine_runner.h"

#include <malloc.h>

namespace Engine::Memory {
namespace {

Routine ReturnFreed() {
    co_yield WaitForSeconds{2};
    malloc_trim(0);
}

} // namespace

void KeepFreed() {
    constexpr int Mebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * Mebibyte);
    mallopt(M_TOP_PAD, 16 * Mebibyte);
    // Blocks of a mebibyte and more, which are few, are mapped on their own. In the heap such a block that finds no
    // hole grows it for good, and a town in a window then settled 8 MiB higher in some runs and not in others.
    mallopt(M_MMAP_THRESHOLD, Mebibyte);
}

void ReturnFreedSoon() {
    RoutineRunner::Start(Token::Forever(), ReturnFreed());
}

} // namespace Engine::Memory
