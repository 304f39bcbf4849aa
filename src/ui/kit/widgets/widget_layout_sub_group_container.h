#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A layout within a layout, for one group of cards.
class WidgetLayoutSubGroupContainer final : public WidgetGameBase {
public:
    void BuildView() {}

private:
    NERILO_FIELDS(WidgetLayoutSubGroupContainer, WidgetGameBase)
};

} // namespace Ui
