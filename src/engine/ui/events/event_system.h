#pragma once

#include "engine/scene/active_set.h"

namespace Engine {

class EventSystem;

/// Turns input into events of the interface. It is a component beside the event system.
class InputModule : public Component {
public:
    /// In every frame, first, whether it is the current module or not.
    virtual void UpdateModule() {}
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    /// In every frame in which it is the current module.
    virtual void Process() = 0;

protected:
    EventSystem& GetEventSystem() const;

    NERILO_FIELDS(InputModule, Component)
};

/// Runs the input module at the start of each frame, and keeps the selected object, which the keys go to.
/// Ray casts are in `Canvases`.
class EventSystem final : public ActiveSet<EventSystem> {
public:
    /// The oldest enabled one, or null.
    static EventSystem* Current();

    InputModule* CurrentInputModule() const { return _module.Get(); }

    Object* Selected() const { return _selected.Get(); }
    void SetSelected(Object* object);
    Object* FirstSelected() const { return _firstSelected.Get(); }
    bool SendsNavigationEvents() const { return _sendNavigationEvents; }

    void Update();

private:
    void OnDisabled() override;
    void SwitchTo(InputModule* module);

    OptionalHandle<Object> _firstSelected;
    bool _sendNavigationEvents = true;
    Handle<InputModule> _module;
    Handle<Object> _selected;

    NERILO_FIELDS(EventSystem, Component, _firstSelected, _sendNavigationEvents)
};

} // namespace Engine
