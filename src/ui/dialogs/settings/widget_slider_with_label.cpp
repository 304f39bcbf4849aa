/*
 * Binds a slider to a handler, and the titled form puts its own title update in front of that
 * handler. Both forms share the plain BuildView, which hides the title.
 */
#include "ui/dialogs/settings/widget_slider_with_label.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "ui/framework/view_support.h"

namespace Ui {

namespace {

constexpr float DisabledTitleAlpha = 0.75f;

}

NERILO_REGISTER_COMPONENT(WidgetSliderWithLabel)

void WidgetSliderWithLabel::BuildView(float value, Handler handleValueChanged) {
    _labelTitle->GetObject().SetActive(false);
    _subscribeAggregator->ListenSlider(*_slider, std::move(handleValueChanged));
    _slider->SetValue(value);
}

void WidgetSliderWithLabel::BuildView(std::string titleEnabled, std::string titleDisabled, float value,
                                      Handler handleValueChanged) {
    // Stored first, because setting the slider's value below can already call UpdateTitle.
    _titleEnabled = std::move(titleEnabled);
    _titleDisabled = std::move(titleDisabled);
    BuildView(value, [this, handler = std::move(handleValueChanged)](float newValue) {
        UpdateTitle(newValue);
        handler(newValue);
    });
    // The plain form has just hidden the title.
    _labelTitle->GetObject().SetActive(true);
    // Needed when the slider already shows this value, as no change is then reported.
    UpdateTitle(value);
}

void WidgetSliderWithLabel::UpdateTitle(float value) {
    const bool isOff = Engine::Approximately(value, 0);
    _labelTitle->SetText(isOff ? _titleDisabled : _titleEnabled);
    _labelTitle->SetAlpha(isOff ? DisabledTitleAlpha : 1);
}

} // namespace Ui
