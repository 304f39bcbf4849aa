#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

/// A bar with a text on it, which changes its colour when it is full.
class WidgetProgressBar final : public WidgetGameBase {
public:
    void BuildView() {}

    /// In the format, {0} is `current` and {1} is `max`. With nothing to reach, the bar is full.
    void SetData(int current, int max, std::string_view format = "{0}/{1}");
    void SetData(float progress, std::string label);
    void SetMax();

private:
    Engine::Handle<Engine::Image> _imageFill;
    Engine::Handle<Engine::Label> _labelValue;
    Engine::Color _colorNormal;
    Engine::Color _colorFull;

    NERILO_FIELDS(WidgetProgressBar, WidgetGameBase, _imageFill, _labelValue, _colorNormal, _colorFull)
};

} // namespace Ui
