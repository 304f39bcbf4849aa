#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Ui {

/// A slider from 0 to 1, with or without a title that tells when it is at 0. Building it with a value other than the
/// one that it shows calls the handler.
class WidgetSliderWithLabel final : public WidgetGameBase {
public:
    using Handler = std::function<void(float)>;

    void BuildView(float value, Handler handleValueChanged);
    void BuildView(std::string titleEnabled, std::string titleDisabled, float value, Handler handleValueChanged);

private:
    void UpdateTitle(float value);

    Engine::Handle<Engine::Label> _labelTitle;
    Engine::Handle<Engine::Slider> _slider;

    std::string _titleEnabled;
    std::string _titleDisabled;

    NERILO_FIELDS(WidgetSliderWithLabel, WidgetGameBase, _labelTitle, _slider)
};

} // namespace Ui
