#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Ui {

/// A plain labelled button for developers' screens.
class WidgetDevLoginPanelButton final : public WidgetGameBase {
public:
    void BuildView(std::string label, std::function<void()> onClick);

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _label;

    NERILO_FIELDS(WidgetDevLoginPanelButton, WidgetGameBase, _button, _label)
};

} // namespace Ui
