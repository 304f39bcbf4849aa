#pragma once

#include "engine/runtime.h"

namespace Fuzz {

/// The engine that all inputs share. Its data folder is "data", in the current directory.
inline Engine::Runtime& SharedRuntime() {
    // Never destroyed: libFuzzer leaves by exit(), where the order of the statics is not ours.
    static auto* runtime = new Engine::Runtime({.DataFolder = "data", .Seed = 1});
    return *runtime;
}

} // namespace Fuzz
