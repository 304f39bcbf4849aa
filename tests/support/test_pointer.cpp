/*
 * Drives the UI by posting mouse events to the engine's input and stepping a frame, so that each
 * is handled before the next.
 */
#include "support/test_pointer.h"

#include "engine/input/input.h"
#include "engine/ui/canvases.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"

namespace Testing {

using namespace Engine;

Vector2 MiddleOf(const Object& object) {
    // Brings the layout up to date, or the rectangle could be that of an earlier frame.
    Canvases::Update();
    return RectTransform::Of(object).ScreenRect().Center();
}

void TestMouse::Press(Vector2 point) {
    Input::PostMouseMove(point);
    Input::PostMouseButton(MouseButton::Left, true);
    _engine.Step();
}

void TestMouse::MoveBy(Vector2 offset, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The position is read anew each frame, so the parts add up: 90 pixels over 3 frames move
        // 30 at a time.
        Input::PostMouseMove(Input::MousePosition() + offset / static_cast<float>(frames));
        _engine.Step();
    }
}

void TestMouse::Release() {
    Input::PostMouseButton(MouseButton::Left, false);
    _engine.Step();
}

void TestMouse::Click(Vector2 point) {
    Press(point);
    Release();
}

} // namespace Testing
