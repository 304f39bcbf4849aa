#pragma once

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event.h"

#include <map>
#include <optional>

namespace Engine {

/// Makes presses, clicks, drags and scrolls of every touch, or else of the mouse. A module with rules of its own builds
/// on these steps.
class PointerInputModule : public InputModule {
public:
    void UpdateModule() override;
    void DeactivateModule() override;
    void Process() override;

    /// The pointer whose press is ending, while its up and its click are sent; null at any other time.
    const PointerEvent* Releasing() const { return _releasing; }

protected:
    /// True if the selected object used the event.
    bool UpdateSelected();
    /// Gives the object that the touch is over. With `only`, it can hit nothing but that object, whatever covers it.
    Object* ProcessTouch(const Touch& touch, std::optional<Object*> only = std::nullopt);
    void ProcessMouse();
    /// Ends every press: as if the player had let go or, cancelled, without a click. The pointers go on unpressed.
    void ReleaseAll(bool cancelled);

    virtual void OnPressed(const PointerEvent& /*pointer*/) {}
    /// Not for a cancelled press. The pointer still tells whether it was dragging.
    virtual void OnReleased(const PointerEvent& /*pointer*/) {}

private:
    void ProcessMouseButton(MouseButton button, Object* hit);
    void Press(PointerEvent& pointer);
    void Release(PointerEvent& pointer, bool cancelled);

    /// A map, since handlers hold on to the records.
    std::map<int, PointerEvent> _pointers;
    /// A new touch starts from this, so that it can count as a repeated click.
    PointerEvent _lastLifted;
    const PointerEvent* _releasing = nullptr;

    NERILO_FIELDS(PointerInputModule, InputModule)
};

} // namespace Engine
