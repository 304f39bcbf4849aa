#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A social network's icon, which can be tapped until it bears the connected mark.
class WidgetSocialNetwork final : public WidgetGameBase {
public:
    void BuildView(std::string socialNetworkIcon, std::function<void()> onClick);
    void SetConnected(bool connected);

private:
    Engine::Handle<Engine::Transform> _pivotButton;
    Engine::Handle<Engine::Object> _goConnected;

    NERILO_FIELDS(WidgetSocialNetwork, WidgetGameBase, _pivotButton, _goConnected)
};

} // namespace Ui
