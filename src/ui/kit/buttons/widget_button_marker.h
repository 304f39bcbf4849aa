#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

/// The red badge on a button or a tab: an exclamation mark, or a short text on a blank.
class WidgetButtonMarker final : public WidgetGameBase {
public:
    void BuildView() { SetValue({}); }
    void SetValue(const std::string& text);

private:
    /// The exclamation mark, which covers the blank while there is no text.
    Engine::Handle<Engine::Image> _imageMarker;
    Engine::Handle<Engine::Label> _labelMarkerValue;

    NERILO_FIELDS(WidgetButtonMarker, WidgetGameBase, _imageMarker, _labelMarkerValue)
};

} // namespace Ui
