#pragma once

#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A view that fills its layer, and comes and goes without animation.
class ScreenBase : public WidgetGameBase {
    NERILO_FIELDS(ScreenBase, WidgetGameBase)
};

} // namespace Ui
