#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A slot in a layout, for another widget to be moved into.
class WidgetEmpty final : public WidgetGameBase {
public:
    void BuildView() {}

private:
    NERILO_FIELDS(WidgetEmpty, WidgetGameBase)
};

} // namespace Ui
