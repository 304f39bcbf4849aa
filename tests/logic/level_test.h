#pragma once

#include "logic/headless_level.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Testing {

/// A test with a headless level that has not started yet.
class LevelTest : public ::testing::Test {
protected:
    template <class T>
    T& Get() const {
        return Level.Get<T>();
    }

    TestEngine Host;
    HeadlessLevel Level{Host.Runtime()};
};

} // namespace Testing
