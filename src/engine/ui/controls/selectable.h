#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// The base of the controls. A press selects it, and darkens its object's graphic while it lasts.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(UiEvent& /*event*/) override {}

protected:
    void OnEnabled() override { ShowPressed(false); }
    bool Accepts(const PointerEvent& event) const { return _interactable && event.Button == MouseButton::Left; }

private:
    void ShowPressed(bool pressed) const;

    bool _interactable = true;

    NERILO_FIELDS(Selectable, UiComponent, _interactable)
};

/// A control that acts on a click, or on the submit key while it is selected.
class Clickable : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(UiEvent& event) override;

private:
    virtual void Activate() = 0;

    NERILO_FIELDS(Clickable, Selectable)
};

} // namespace Engine
