#pragma once

#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/button_config.h"

namespace Ui {

class GrayscaleEffectBase;
class WidgetButton;

/// A button of the lobby's menu. While it is locked it is grey, and ignores taps and markers.
class WidgetButtonLobby final : public WidgetGameBase {
public:
    void BuildView(std::function<void()> onClick);

    void SetLockedState(bool locked);
    void SetMarker(bool marker);
    const ButtonConfig& GetConfig() const;
    void SetConfig(const ButtonConfig& config);

private:
    void HandleButtonClicked() const;

    Engine::Handle<WidgetButton> _widgetButton;
    Engine::Handle<Engine::Object> _goLock;
    std::vector<Engine::Handle<GrayscaleEffectBase>> _lockStateGrayscaleEffects;

    bool _isLocked = false;
    std::function<void()> _onClick;

    NERILO_FIELDS(WidgetButtonLobby, WidgetGameBase, _widgetButton, _goLock, _lockStateGrayscaleEffects)
};

} // namespace Ui
