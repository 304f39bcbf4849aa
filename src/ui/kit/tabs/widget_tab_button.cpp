/*
 * Runs a tab's header: InitTabButton wires the click and clears the alert and the lock, and the
 * setters then change the look. A click passes through HandleClicked, where the lock can stop it.
 * SetState changes only the look; choosing the page is left to the callback's owner.
 */
#include "ui/kit/tabs/widget_tab_button.h"

#include "core/sound/audio_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button_marker.h"
#include "ui/kit/call_if_set.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetTabButton)

void WidgetTabButton::InitTabButton(std::function<void()> onClick) {
    // Must precede any click, because HandleClicked plays its sound through this pointer.
    Core::DependencyScope::Game().Inject(_soundManager);
    _onClick = std::move(onClick);
    _subscribeAggregator->ListenGameEvent(_button->OnClick, this, &WidgetTabButton::HandleClicked);
    _viewBuilder->AddInnerView(this, _widgetButtonMarker);
    // Both are set outright, so a header that is built again does not keep its earlier alert or
    // lock.
    SetAlert(false);
    SetLocked(false);
}

void WidgetTabButton::CustomUninit() {
    // Undoes an earlier SetInteractable(false), so the header does not stay dead when it is next
    // used.
    SetInteractable(true);
    WidgetGameBase::CustomUninit();
}

void WidgetTabButton::SetState(bool active, bool /*immediate*/) {
    _state = active;
    _imageActiveBgr->GetObject().SetActive(active);
    _imageInactiveBgr->GetObject().SetActive(!active);
    for (const auto& graphic : _colorableGraphics) {
        graphic->SetColor(active ? _activeGraphicColor : _inactiveGraphicColor);
    }
}

void WidgetTabButton::SetAlert(bool active) {
    _widgetButtonMarker->GetObject().SetActive(active);
}

void WidgetTabButton::SetLocked(bool locked) {
    _isLocked = locked;
    // The lock's picture is optional; without it the tab still locks, but shows no sign of it.
    if (_goLocked) {
        _goLocked->SetActive(locked);
    }
}

void WidgetTabButton::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

Engine::RectTransform& WidgetTabButton::ButtonRect() const {
    return Engine::RectTransform::Of(_button->GetObject());
}

void WidgetTabButton::HandleClicked() {
    // A locked tab swallows the click, with neither sound nor callback, though its button stays
    // interactable.
    if (!_isLocked) {
        _soundManager->Ui().PlaySound("Click_Open");
        CallIfSet(_onClick);
    }
}

} // namespace Ui
