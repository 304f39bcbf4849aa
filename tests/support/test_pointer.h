#pragma once

#include "engine/base/math.h"

namespace Engine {
class Object;
}

namespace Testing {

class TestEngine;

/// In pixels.
Engine::Vector2 MiddleOf(const Engine::Object& object);

/// The player's mouse. Each action steps the engine until it has taken effect.
class TestMouse {
public:
    explicit TestMouse(TestEngine& engine) : _engine(engine) {}

    void Press(Engine::Vector2 point);
    /// In equal steps, one to a frame.
    void MoveBy(Engine::Vector2 offset, int frames = 1);
    void Release();
    void Click(Engine::Vector2 point);
    void Click(const Engine::Object& object) { Click(MiddleOf(object)); }

private:
    TestEngine& _engine;
};

} // namespace Testing
