#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A spinner; its template turns it.
class WidgetThrobber final : public WidgetGameBase {
public:
    void BuildView() {}

private:
    NERILO_FIELDS(WidgetThrobber, WidgetGameBase)
};

} // namespace Ui
