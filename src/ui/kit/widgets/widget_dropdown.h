#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Dropdown;
}

namespace Ui {

/// A choice among values, each shown by a text of its own.
class WidgetDropdown final : public WidgetGameBase {
public:
    /// The two lists run side by side. The first entry is the chosen one.
    void BuildView(std::vector<std::string> options, std::vector<std::string> displayOptions,
                   std::function<void(const std::string&)> onValueChanged);

private:
    Engine::Handle<Engine::Dropdown> _dropdown;

    NERILO_FIELDS(WidgetDropdown, WidgetGameBase, _dropdown)
};

} // namespace Ui
