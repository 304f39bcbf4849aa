#pragma once

#include "engine/ui/label.h"
#include "ui/framework/widget_game_base.h"

namespace Ui {

/// A piece of text in a button or a window's header.
class WidgetPartText final : public WidgetGameBase {
public:
    void BuildView(std::string text, Engine::Color color, Engine::FontStyle fontStyles);
    void BuildView(std::string text, Engine::FontStyle fontStyles);

private:
    NERILO_FIELDS(WidgetPartText, WidgetGameBase)
};

} // namespace Ui
