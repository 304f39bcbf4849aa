/*
 * Puts a lock around a button: clicks and marker calls both test _isLocked, and SetLockedState
 * changes the flag, the lock object and the grey effects together.
 */
#include "ui/screens/lobby/widget_button_lobby.h"

#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/effects/grayscale_effects.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetButtonLobby)

void WidgetButtonLobby::BuildView(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _viewBuilder->AddInnerView(this, _widgetButton,
                               ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] { HandleButtonClicked(); }));
    // Gives flag and visuals a common start; a caller that wants the button locked must say so
    // afterwards.
    SetLockedState(false);
}

void WidgetButtonLobby::SetLockedState(bool locked) {
    _isLocked = locked;
    _goLock->SetActive(locked);
    for (const auto& effect : _lockStateGrayscaleEffects) {
        effect->SetEffect(locked);
    }
}

void WidgetButtonLobby::SetMarker(bool marker) {
    // A marker sent while locked is dropped, not remembered, so it has to be sent again after
    // unlocking.
    if (!_isLocked) {
        _widgetButton->SetMarker(marker);
    }
}

const ButtonConfig& WidgetButtonLobby::GetConfig() const {
    return _widgetButton->Config();
}

void WidgetButtonLobby::SetConfig(const ButtonConfig& config) {
    _widgetButton->SetConfig(config);
}

void WidgetButtonLobby::HandleButtonClicked() const {
    if (!_isLocked) {
        _onClick();
    }
}

} // namespace Ui
