/*
 * Turns a count or a ready share into fill, colour and text; the other setters end in the one that
 * takes a share.
 */
#include "ui/kit/widgets/widget_progress_bar.h"

#include "core/localization/composite_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/view_support.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetProgressBar)

void WidgetProgressBar::SetData(int current, int max, std::string_view format) {
    const std::array arguments{Core::ToFormatArgument(current), Core::ToFormatArgument(max)};
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
    SetData(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1,
            Core::FormatComposite(format, arguments));
}

void WidgetProgressBar::SetData(float progress, std::string label) {
    _labelValue->SetText(std::move(label));
    _imageFill->SetFillAmount(progress);
    // A share past 1 is full as well.
    _imageFill->SetColor(progress >= 1 ? _colorFull : _colorNormal);
}

void WidgetProgressBar::SetMax() {
    SetData(1.0f, Localization->GetLabel("UpgradeButton_Max"));
}

} // namespace Ui
